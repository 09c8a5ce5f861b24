/*
 * Turns the JSON settings text into an AppSettings value in which unusable members are replaced by
 * fallbacks instead of stopping the program. Load reads the file and passes its text to Parse,
 * which lets one Reader check the members in turn and remember whether any was refused. Current
 * keeps the process-wide settings in a single slot, filled on first use or beforehand by Install.
 */
#include "storage/AppSettings.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace VOK::CORE {
namespace {

using Json = nlohmann::json;

// The package identifier keys all stored preferences, so the default equals the shipped value:
// a lost settings file must not hide the player's data behind new keys.
constexpr const char* kDefaultIdentifier = "com.cardolia.games";
constexpr const char* kDefaultStreamingAssets = "StreamingAssets";

// Plain ASCII ranges instead of std::isalnum, so the locale has no say and the bytes of a
// non-ASCII UTF-8 character are refused.
bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsKeyPart(const std::string& text, std::size_t length) {
  return text.size() == length && std::all_of(text.begin(), text.end(), IsKeyChar);
}

bool IsIdentifier(const std::string& text) {
  // The empty test is needed because all_of is true for an empty text.
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return IsKeyChar(c) || c == '.'; });
}

bool IsWebLink(const std::string& text) {
  // Searching backwards from position 0 can match only at the start, which makes rfind a prefix
  // test. It is case-sensitive, and the rest of the address is not checked.
  return text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0;
}

// A folder below the data folder: relative, without "..", so the setting cannot point elsewhere.
bool IsSubFolder(const std::string& text) {
  // The path is compared part by part, so "a/../b" is refused while "a..b" passes. The root name
  // is tested as well because on Windows "C:data" has a drive but is not absolute.
  const std::filesystem::path path(text);
  if (text.empty() || path.is_absolute() || path.has_root_name()) return false;
  return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

// Reads the members of one settings document, logging each unusable value.
class AppSettings::Reader {
 public:
  // Only a reference to the document is kept, so the document must outlive the reader.
  Reader(const Json& document, const std::string& source) : _document(document), _source(source) {}

  bool AllValid() const { return _valid; }

  // A missing member, a wrong type and a refused value all end in Reject, which also marks the
  // document as not fully valid. The fallback itself is not put through accept.
  std::string Text(const char* name, bool (*accept)(const std::string&), const std::string& fallback) {
    const auto it = _document.find(name);
    if (it == _document.end() || !it->is_string()) return Reject(name, "is missing or not a text", fallback);
    const std::string value = it->get<std::string>();
    return accept(value) ? value : Reject(name, "has an unusable value", fallback);
  }

  // Both parts of a cipher key, or two empty parts when either is unusable.
  void KeyParts(const char* name1, const char* name2, std::string& part1, std::string& part2) {
    // Both parts are read before either is judged, so that two bad parts give two log lines.
    part1 = Text(name1, [](const std::string& t) { return IsKeyPart(t, kKeyPart1Length); }, "");
    part2 = Text(name2, [](const std::string& t) { return IsKeyPart(t, kKeyPart2Length); }, "");
    // A half key must not survive: KeyData and KeyName join the parts, and 32 characters without
    // the other 30 would pass as a non-empty key.
    if (part1.empty() || part2.empty()) {
      eng::log("Settings: " + _source + ": the key " + name1 + " + " + name2 + " is unavailable");
      part1.clear();
      part2.clear();
    }
  }

  std::vector<std::string> Links(const char* name) {
    std::vector<std::string> links;
    const auto it = _document.find(name);
    if (it != _document.end() && it->is_array()) {
      // An unusable entry becomes an empty text instead of being dropped, so the links after it
      // keep their index.
      for (const auto& item : *it) links.push_back(item.is_string() && IsWebLink(item.get<std::string>()) ? item.get<std::string>() : "");
    }
    const bool usable = links.size() == static_cast<std::size_t>(kMoreGameLinks) &&
                        std::none_of(links.begin(), links.end(), [](const auto& l) { return l.empty(); });
    if (!usable) Reject(name, "must list " + std::to_string(kMoreGameLinks) + " web addresses", "");
    // Callers can count on exactly kMoreGameLinks entries: four links are padded with two empty
    // ones, and of eight the first six stay. Either case has already been reported above.
    links.resize(kMoreGameLinks);
    return links;
  }

  // Takes text values as they are written, without the checks of Text. Numbers, arrays and nested
  // objects are passed over and do not affect AllValid.
  std::map<std::string, std::string> AllTexts() const {
    std::map<std::string, std::string> texts;
    for (const auto& [name, value] : _document.items()) {
      if (value.is_string()) texts[name] = value.get<std::string>();
    }
    return texts;
  }

 private:
  // Returns the fallback so that a caller can log and answer in one expression. The log shows the
  // fallback, not the refused value.
  std::string Reject(const std::string& name, const std::string& problem, const std::string& fallback) {
    eng::log("Settings: " + _source + ": " + name + " " + problem + "; using \"" + fallback + "\"");
    _valid = false;
    return fallback;
  }

  const Json& _document;
  std::string _source;
  bool _valid = true;
};

namespace {

// A static inside the function is built on first call, so the slot can be used during the start-up
// of other static objects.
std::optional<AppSettings>& CurrentSlot() {
  static std::optional<AppSettings> current;
  return current;
}

}  // namespace

// The link list starts with six empty texts, so its size is the same with and without a settings
// file. _complete stays false.
AppSettings::AppSettings()
    : _applicationIdentifier(kDefaultIdentifier),
      _linkMoreGame(kMoreGameLinks),
      _streamingAssetsFolder(kDefaultStreamingAssets) {}

const AppSettings& AppSettings::Current() {
  auto& current = CurrentSlot();
  // The result is kept even when the file could not be read, so a failed load is not tried again.
  // A later Install assigns into the same slot, and references handed out earlier then show the
  // new values.
  if (!current) current = Load(eng::Platform::files().dataFolder() + "/settings.json");
  return *current;
}

void AppSettings::Install(AppSettings settings) { CurrentSlot() = std::move(settings); }

AppSettings AppSettings::Load(const std::string& path) {
  const auto bytes = eng::Platform::files().readFile(path);
  if (!bytes) {
    eng::log("Settings: cannot read " + path + "; cipher keys and links are unavailable");
    return AppSettings();
  }
  return Parse(std::string(bytes->begin(), bytes->end()), path);
}

AppSettings AppSettings::Parse(const std::string& text, const std::string& source) {
  // With exceptions switched off, malformed text gives a discarded value, which the next test
  // catches.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) {
    eng::log("Settings: " + source + " is not a valid JSON object; cipher keys and links are unavailable");
    return AppSettings();
  }
  AppSettings settings;
  Reader reader(document, source);
  settings._applicationIdentifier = reader.Text("ApplicationIdentifier", IsIdentifier, kDefaultIdentifier);
  reader.KeyParts("KEY_DATA_PART_1", "KEY_DATA_PART_2", settings._keyDataPart1, settings._keyDataPart2);
  reader.KeyParts("KEY_NAME_PART_1", "KEY_NAME_PART_2", settings._keyNamePart1, settings._keyNamePart2);
  settings._linkRateAndroid = reader.Text("KEY_LINK_RATE_ANDROID", IsWebLink, "");
  settings._linkRateIos = reader.Text("KEY_LINK_RATE_IOS", IsWebLink, "");
  settings._linkFacebook = reader.Text("KEY_LINK_FACEBOOK", IsWebLink, "");
  settings._linkMoreGame = reader.Links("KEY_LINK_MORE_GAME");
  settings._streamingAssetsFolder = reader.Text("StreamingAssetsFolder", IsSubFolder, kDefaultStreamingAssets);
  settings._texts = reader.AllTexts();
  // Must follow the last checked read, because every Reject before it can still clear the flag.
  settings._complete = reader.AllValid();
  return settings;
}

std::string AppSettings::GetText(const std::string& name, const std::string& fallback) const {
  const auto it = _texts.find(name);
  // A member that is present but empty gives the empty text, not the fallback.
  return it == _texts.end() ? fallback : it->second;
}

}  // namespace VOK::CORE
