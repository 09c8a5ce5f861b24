#pragma once
#include "engine/ports/Device.h"

namespace eng::sdl {

// The device as SDL reports it: platform name, per-user writable folder, browser.
class SdlDevice : public Device {
 public:
  SdlDevice(PlatformInfo info, const std::string& organisation, const std::string& application);
  const PlatformInfo& info() const override { return info_; }
  void openUrl(const std::string& url) override;

 private:
  PlatformInfo info_;
};

}  // namespace eng::sdl
