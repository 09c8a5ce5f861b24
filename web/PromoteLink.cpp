#include "web/PromoteLink.h"

#include <regex>

#include "engine/platform/Log.h"
#include "engine/ports/Device.h"
#include "web/WebUtils.h"

namespace VOK::CORE {
namespace {

constexpr std::size_t kMaxApplicationIdLength = 255;

}  // namespace

bool PromoteLink::IsSafe(const std::string& address) {
  return WebUtils::IsWebAddress(address) || IsStoreAddress(address);
}

// An Android application id: two or more dot-separated names of letters, digits and '_', each
// starting with a letter; nothing may follow it.
bool PromoteLink::IsStoreAddress(const std::string& address) {
  static const std::regex applicationId("[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+");
  const std::string prefix = kStorePrefix;
  if (address.rfind(prefix, 0) != 0) return false;
  const std::string id = address.substr(prefix.size());
  return id.size() <= kMaxApplicationIdLength && std::regex_match(id, applicationId);
}

bool PromoteLink::Open(eng::Device& device, const std::string& address, const std::string& owner) {
  if (address.empty()) {
    eng::log(owner + ": no address to open");
    return false;
  }
  if (!IsSafe(address)) {
    eng::log(owner + ": refused to open \"" + WebUtils::Printable(address) +
             "\": only web and store addresses are opened");
    return false;
  }
  device.openUrl(address);
  return true;
}

}  // namespace VOK::CORE
