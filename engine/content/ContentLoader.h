#pragma once
#include <string>
#include <vector>

#include "engine/content/AssetStore.h"
#include "engine/platform/FileSystem.h"

namespace eng {

class Engine;

// Puts a content package where the engine finds it: its scenes and templates into the scene
// registry (by file name without folder and extension; templates are documents that code builds
// into a scene, never loaded as scenes), its sound clips into the audio port, and its sprites and
// fonts into the asset store. A package that cannot be read adds nothing.
class ContentLoader {
 public:
  struct Result {
    std::vector<std::string> scenePaths;  // in the package's order
    std::string error;                    // empty on success
    bool ok() const { return error.empty(); }
  };

  static Result load(const Bytes& archive, Engine& engine, AssetStore& store);
};

}  // namespace eng
