/*
 * Holds the values that request links are built from: Reload() takes the address and partner from
 * the settings, InitPhoneInfos() the device's description.
 */
#include "web/WebConfig.h"

#include "engine/platform/Log.h"
#include "shell/GameConfig.h"
#include "web/WebUtils.h"

namespace VOK::CORE {

WebConfig& WebConfig::Instance() {
  static WebConfig instance;
  return instance;
}

WebConfig::WebConfig() { Reload(); }

void WebConfig::Reload() {
  PromoteDic.clear();
  _wsAPI = GameConfig::KEY_WEB_SERVICE::KEY_WS_API();
  _partner = GameConfig::KEY_WEB_SERVICE::KEY_WS_PARTNER();
  // The closing slash is required because request links put the API name straight after the
  // address.
  if (!WebUtils::IsWebAddress(_wsAPI) || _wsAPI.back() != '/') {
    eng::log("WebConfig: the web service address \"" + WebUtils::Printable(_wsAPI) +
             "\" is not an http(s) address ending in \"/\"; the web service is off");
    _wsAPI.clear();
  }
}

void WebConfig::InitPhoneInfos(const eng::PlatformInfo& platform) {
  _buildID = platform.packageId;
  _appVersion = platform.version;
  _devideID = platform.deviceId;
  _deviceModel = platform.deviceModel;
  _deviceVersion = platform.operatingSystem;
  // Joined from the fields assigned above, so it has to stay last.
  _deviceInfo = _buildID + "|" + _appVersion + "|" + _deviceVersion + "|" + _devideID;
}

}  // namespace VOK::CORE
