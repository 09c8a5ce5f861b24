#pragma once
#include <optional>
#include <string>
#include <vector>

#include "tools/webservice/PromotedGame.h"

namespace webservice {

// The games the service promotes, kept in <data folder>/promote.json:
//   {"Games":[{"GameName":..,"Picture":"<file>.png","LinkAndroid":..,"Description":..}, ...]}
// ("LinkImage" may replace "Picture"). A data folder without a catalogue first gets the six
// default games with pictures painted for them.
class PromoteCatalogue {
 public:
  static constexpr char kFileName[] = "promote.json";

  static std::optional<std::vector<PromotedGame>> load(const std::string& dataDir, std::string& error);
  static bool writeDefaults(const std::string& dataDir, std::string& error);
  static std::vector<PromotedGame> defaults();
  // A picture file name the service serves: letters, digits, '_' or '-', then ".png".
  static bool isPictureName(const std::string& name);
};

}  // namespace webservice
