#pragma once
#include <memory>
#include <string>

#include "engine/platform/Image.h"

namespace VOK::CORE {

// The promoted games' pictures kept between runs: <writable folder>/promote-res/<GameName>.png.
// Only plain file names get a cache file, so no name reaches outside the folder.
class PromoteCache {
 public:
  static constexpr char kFolderName[] = "promote-res";

  static std::string Folder();
  // The cache file of a game; empty when gameName is not a plain file name.
  static std::string PathOf(const std::string& gameName);
  // The cached picture; null when there is none or it does not load.
  static std::shared_ptr<const eng::Image> Load(const std::string& gameName);
  // Replaces the cached picture, creating the folder; false when refused or not written.
  static bool Save(const std::string& gameName, const eng::Image& picture);
};

}  // namespace VOK::CORE
