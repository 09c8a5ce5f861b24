#pragma once
#include <optional>
#include <string>
#include <vector>

namespace packer {

// The generated art's manifest.json: the images and sounds in the art folder, by base name.
class ArtManifest {
 public:
  struct File {
    std::string name;  // "button_green", "ButtonClick"
    std::string path;  // full path of the file
  };

  // Nothing, with the reason in `error`, when the manifest is missing or malformed.
  static std::optional<ArtManifest> load(const std::string& artFolder, std::string& error);

  const std::vector<File>& images() const { return images_; }
  const std::vector<File>& sounds() const { return sounds_; }
  bool hasImage(const std::string& name) const;

 private:
  std::vector<File> images_;
  std::vector<File> sounds_;
};

}  // namespace packer
