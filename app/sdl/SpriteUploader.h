#pragma once
#include "engine/content/AssetStore.h"
#include "engine/sdl/SdlRenderer.h"

namespace app {

// Lets the SDL renderer find the content packages' pictures and fonts in the asset store: a
// picture is decoded when first drawn, and made again when a package replaces it; the packaged
// fonts replace the font files.
class SpriteUploader {
 public:
  SpriteUploader(eng::sdl::SdlRenderer& renderer, eng::AssetStore& store);
  ~SpriteUploader();
  SpriteUploader(const SpriteUploader&) = delete;
  SpriteUploader& operator=(const SpriteUploader&) = delete;

 private:
  eng::sdl::SdlRenderer& renderer_;
  eng::AssetStore& store_;
  eng::Event<const std::vector<std::string>&>::HandlerId sprites_;
  eng::Event<const std::string&, const eng::Bytes&>::HandlerId fonts_;
};

}  // namespace app
