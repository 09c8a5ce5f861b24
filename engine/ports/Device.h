#pragma once
#include <string>

namespace eng {

// What the platform tells about the application and the device.
struct PlatformInfo {
  std::string packageId = "com.cardolia.cards";
  std::string version = "1.0";
  std::string deviceId;
  std::string deviceModel;
  std::string operatingSystem;
};

// The device: its description and the few things the app asks of it.
class Device {
 public:
  virtual ~Device() = default;
  virtual const PlatformInfo& info() const = 0;
  // Opens an address in the platform's browser or store.
  virtual void openUrl(const std::string& url) = 0;
};

}  // namespace eng
