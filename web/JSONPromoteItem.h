#pragma once
#include <memory>
#include <string>

#include "engine/platform/Image.h"

namespace VOK::CORE {

// One promoted game. ImageData is not part of the answer: the client fills it from the picture
// cache or a download; null while there is no picture.
struct JSONPromoteItem {
  std::string GameName;
  std::string LinkImage;
  std::string LinkAndroid;
  std::string Description;
  std::shared_ptr<const eng::Image> ImageData;
};

}  // namespace VOK::CORE
