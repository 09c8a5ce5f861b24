#pragma once
#include <memory>
#include <string>

#include "engine/platform/Image.h"

namespace VOK::CORE {

// Makes a promoted game's picture drawable: it is handed to the asset store as a sprite named
// "promote/<GameName>", once per picture (again when the game gets a new picture or the store
// was replaced), and the renderer takes it from there like any packaged sprite.
class PromoteSprite {
 public:
  static constexpr char kPrefix[] = "promote/";

  // The sprite name of the picture; empty (logged) when there is no usable picture.
  static std::string Of(const std::string& gameName, const std::shared_ptr<const eng::Image>& picture);
};

}  // namespace VOK::CORE
