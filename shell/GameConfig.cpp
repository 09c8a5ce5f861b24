/*
 * Passes each request for a link, a web service value or a cipher key on to the current
 * application settings and keeps nothing itself. Links, key parts and the folder come back as the
 * references the settings return, while web service values and joined keys are separate strings.
 */
#include "shell/GameConfig.h"

#include "storage/AppSettings.h"

namespace VOK {
namespace {

// Asked afresh on every call, so no getter holds on to an older settings object. A caller that
// needs a referenced value for longer than the settings keep it must copy it.
const CORE::AppSettings& Settings() { return CORE::AppSettings::Current(); }

}  // namespace

const std::string& GameConfig::KEY_LINK::KEY_LINK_RATE_ANDROID() { return Settings().LinkRateAndroid(); }
const std::string& GameConfig::KEY_LINK::KEY_LINK_RATE_IOS() { return Settings().LinkRateIos(); }
const std::string& GameConfig::KEY_LINK::KEY_LINK_FACEBOOK() { return Settings().LinkFacebook(); }
const std::vector<std::string>& GameConfig::KEY_LINK::KEY_LINK_MORE_GAME() { return Settings().LinkMoreGame(); }

std::string GameConfig::KEY_WEB_SERVICE::KEY_WS_API() { return Settings().GetText("KEY_WS_API"); }
std::string GameConfig::KEY_WEB_SERVICE::KEY_WS_PARTNER() { return Settings().GetText("KEY_WS_PARTNER"); }
std::string GameConfig::KEY_WEB_SERVICE::KEY_WS_GAME_NAME() { return Settings().GetText("KEY_WS_GAME_NAME"); }
std::string GameConfig::KEY_WEB_SERVICE::KEY_WS_DEV_NAME() { return Settings().GetText("KEY_WS_DEV_NAME"); }

const std::string& GameConfig::KEY_DATA_PART_1() { return Settings().KeyDataPart1(); }
const std::string& GameConfig::KEY_DATA_PART_2() { return Settings().KeyDataPart2(); }
const std::string& GameConfig::KEY_NAME_PART_1() { return Settings().KeyNamePart1(); }
const std::string& GameConfig::KEY_NAME_PART_2() { return Settings().KeyNamePart2(); }
std::string GameConfig::KEY_DATA() { return Settings().KeyData(); }
std::string GameConfig::KEY_NAME() { return Settings().KeyName(); }

const std::string& GameConfig::StreamingAssetsFolder() { return Settings().StreamingAssetsFolder(); }

}  // namespace VOK
