#pragma once
#include <map>
#include <string>

#include "engine/ports/Device.h"
#include "web/JSONPromoteItem.h"

namespace VOK::CORE {

// The parameters every request carries and the promoted games of this run. The service address
// and the partner identifier come from the settings; an address that is not an http(s) address
// ending in "/" is logged and left empty, which turns the web service off.
class WebConfig {
 public:
  static WebConfig& Instance();

  // Reads the platform's package, version and device description.
  void InitPhoneInfos(const eng::PlatformInfo& platform);
  // Reads the settings again and forgets the promoted games: the start of a new run.
  void Reload();

  int VersionGame() const { return _versionGame; }
  int VersionCode() const { return _versionCode; }
  const std::string& WsAPI() const { return _wsAPI; }
  const std::string& Partner() const { return _partner; }
  int Platform() const { return _platform; }
  const std::string& BuildID() const { return _buildID; }
  const std::string& DevideID() const { return _devideID; }
  const std::string& Lang() const { return _currentLANGKey; }
  const std::string& AppVersion() const { return _appVersion; }
  const std::string& DeviceModel() const { return _deviceModel; }
  const std::string& DeviceInfo() const { return _deviceInfo; }

  // The promoted games by GameName.
  std::map<std::string, JSONPromoteItem> PromoteDic;

 private:
  WebConfig();

  std::string _versionName = "v1.0";
  int _versionGame = 1;
  int _versionCode = 1;
  std::string _wsAPI;
  std::string _partner;
  std::string _appName;
  int _platform = 0;
  std::string _buildID;
  std::string _appVersion;
  std::string _devideID;
  std::string _deviceModel;
  std::string _deviceVersion;
  std::string _deviceInfo;
  std::string _currentLANGKey = "vi";
};

}  // namespace VOK::CORE
