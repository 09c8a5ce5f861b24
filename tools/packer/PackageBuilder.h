#pragma once
#include <optional>
#include <string>

#include "engine/platform/FileSystem.h"
#include "tools/packer/ArtManifest.h"
#include "tools/packer/PackageSpec.h"

namespace packer {

// Builds one package's zip archive: its package.json, its scene documents and templates (each
// checked to be a scene document whose sprites all exist in the art), and the shared assets the
// package.json asks for. PNG and WAV files are stored, documents deflated.
class PackageBuilder {
 public:
  struct Inputs {
    std::string contentFolder;  // content/<package>
    std::string name;           // "gameplay"
    std::string fontFolder;     // where the fonts named in package.json are
    const ArtManifest* art = nullptr;
  };
  struct Result {
    std::optional<eng::Bytes> archive;
    std::string error;
    std::string summary;  // "2 scenes, 1 template, 116 sprites, 9 sounds, 2 fonts"
  };

  static Result build(const Inputs& inputs, const PackageSpec& contents);
};

}  // namespace packer
