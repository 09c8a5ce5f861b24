#pragma once
#include <optional>
#include <string>
#include <vector>

namespace packer {

// What content/<package>/package.json asks for:
//   {"scenes": ["GamePlay"], "templates": ["Solitaire", "Spider"],
//    "art": true, "sounds": true, "fonts": ["DejaVuSans.ttf"]}
// Scenes are scenes/<Name>.json and templates templates/<Name>.json beside it; "art" and
// "sounds" take every image and sound of the art manifest; fonts come from the font folder.
struct PackageSpec {
  std::vector<std::string> scenes;
  std::vector<std::string> templates;
  bool art = false;
  bool sounds = false;
  std::vector<std::string> fonts;

  // Nothing, with the reason in `error`, for a missing or malformed file or an unsafe name.
  static std::optional<PackageSpec> load(const std::string& path, std::string& error);
};

}  // namespace packer
