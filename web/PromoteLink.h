#pragma once
#include <string>

namespace eng {
class Device;
}

namespace VOK::CORE {

// The addresses the promotion screens may open: web pages (http, https) and the store's page of
// an application ("market://details?id=<application id>"). The promoted games' addresses come
// from the web service, so anything else is refused with a log line and never reaches the device.
class PromoteLink {
 public:
  static constexpr char kStorePrefix[] = "market://details?id=";

  static bool IsSafe(const std::string& address);
  // Opens a safe address on the device; false (logged, naming `owner`) when refused.
  static bool Open(eng::Device& device, const std::string& address, const std::string& owner);

 private:
  static bool IsStoreAddress(const std::string& address);
};

}  // namespace VOK::CORE
