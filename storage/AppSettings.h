#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VOK::CORE {

// The application's configuration file (settings.json in the packaged data folder): the cipher
// keys, the application identifier, the outside links and the deal-library folder. A missing or
// malformed file, or a malformed value, is logged and replaced by a safe default: an unusable
// cipher key becomes empty, which the cipher refuses, so loading shipped files fails clearly.
class AppSettings {
 public:
  static constexpr int kKeyPart1Length = 32;
  static constexpr int kKeyPart2Length = 30;
  static constexpr int kMoreGameLinks = 6;

  // The settings in use; read from <data folder>/settings.json on first use.
  static const AppSettings& Current();
  static void Install(AppSettings settings);

  static AppSettings Load(const std::string& path);
  static AppSettings Parse(const std::string& text, const std::string& source);

  AppSettings();  // the built-in defaults, as if the file were missing

  // True when the file was read and every value was valid.
  bool IsComplete() const { return _complete; }
  const std::string& ApplicationIdentifier() const { return _applicationIdentifier; }
  const std::string& KeyDataPart1() const { return _keyDataPart1; }
  const std::string& KeyDataPart2() const { return _keyDataPart2; }
  const std::string& KeyNamePart1() const { return _keyNamePart1; }
  const std::string& KeyNamePart2() const { return _keyNamePart2; }
  std::string KeyData() const { return _keyDataPart1 + _keyDataPart2; }
  std::string KeyName() const { return _keyNamePart1 + _keyNamePart2; }
  const std::string& LinkRateAndroid() const { return _linkRateAndroid; }
  const std::string& LinkRateIos() const { return _linkRateIos; }
  const std::string& LinkFacebook() const { return _linkFacebook; }
  const std::vector<std::string>& LinkMoreGame() const { return _linkMoreGame; }
  const std::string& StreamingAssetsFolder() const { return _streamingAssetsFolder; }

  // Any other top-level text value of the file, for settings owned by other subsystems.
  std::string GetText(const std::string& name, const std::string& fallback = "") const;

 private:
  class Reader;

  bool _complete = false;
  std::string _applicationIdentifier;
  std::string _keyDataPart1, _keyDataPart2, _keyNamePart1, _keyNamePart2;
  std::string _linkRateAndroid, _linkRateIos, _linkFacebook;
  std::vector<std::string> _linkMoreGame;
  std::string _streamingAssetsFolder;
  std::map<std::string, std::string> _texts;
};

}  // namespace VOK::CORE
