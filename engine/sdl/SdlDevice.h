#pragma once
#include "engine/ports/Device.h"

namespace eng::sdl {

// The device as SDL reports it: platform name, browser. (The writable folder is the app's to
// choose: it is the file system's, see AppOptions.)
class SdlDevice : public Device {
 public:
  explicit SdlDevice(PlatformInfo info);
  const PlatformInfo& info() const override { return info_; }
  void openUrl(const std::string& url) override;

 private:
  PlatformInfo info_;
};

}  // namespace eng::sdl
