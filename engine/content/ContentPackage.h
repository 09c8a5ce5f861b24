#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/FileSystem.h"
#include "engine/scene/SceneDocument.h"

namespace eng {

// One content package, read from the bytes of its zip archive:
//   package.json         {"name": "gameplay", "scenes": ["scenes/GamePlay.json"],
//                         "templates": ["templates/Solitaire.json"]}
//   scenes/<Name>.json   scene documents, in the listed order (the first is the package's
//                        first scene path)
//   templates/<Name>.json board templates (scene documents that code instantiates)
//   sprites/<name>.png, sounds/<name>.wav, fonts/<name>.ttf   shared assets
// Everything is checked before anything is used: a package that is not a zip, lacks its
// package.json, lists a missing document or holds one that is not a scene document is refused
// as a whole with a message that names the problem.
class ContentPackage {
 public:
  template <class T>
  using Named = std::vector<std::pair<std::string, T>>;

  struct Result;

  static Result parse(const Bytes& archive);

  const std::string& name() const { return name_; }
  // The listed scene paths, in order ("scenes/GamePlay.json").
  const std::vector<std::string>& scenePaths() const { return scenePaths_; }
  // Documents by name (the path's file name without folder and extension).
  const Named<SceneDocument>& scenes() const { return scenes_; }
  const Named<SceneDocument>& templates() const { return templates_; }
  const Named<Bytes>& sprites() const { return sprites_; }
  const Named<Bytes>& sounds() const { return sounds_; }
  const Named<Bytes>& fonts() const { return fonts_; }

  Named<Bytes> takeSprites() { return std::move(sprites_); }
  Named<Bytes> takeSounds() { return std::move(sounds_); }
  Named<Bytes> takeFonts() { return std::move(fonts_); }

 private:
  class Reader;

  std::string name_;
  std::vector<std::string> scenePaths_;
  Named<SceneDocument> scenes_;
  Named<SceneDocument> templates_;
  Named<Bytes> sprites_;
  Named<Bytes> sounds_;
  Named<Bytes> fonts_;
};

struct ContentPackage::Result {
  std::optional<ContentPackage> package;
  std::string error;  // why the package was refused, when it was
};

}  // namespace eng
