#pragma once
#include <string>

namespace webservice {

// One entry of the promote catalogue. The picture is a file of the data folder, served under
// /dmob/promote/; linkImage, when set, is sent as it is instead.
struct PromotedGame {
  std::string gameName;
  std::string picture;
  std::string linkImage;
  std::string linkAndroid;
  std::string description;
};

}  // namespace webservice
