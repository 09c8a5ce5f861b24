#pragma once
#include <string>
#include <vector>

#include "engine/content/AssetStore.h"
#include "engine/sdl/SdlRenderer.h"

namespace app {

// Hands every sprite the content packages bring to the SDL renderer as a texture. A package's
// pictures are decoded on several threads at once, a chunk at a time; the textures are made on
// the calling (main) thread.
class SpriteUploader {
 public:
  static constexpr std::size_t kChunk = 16;

  SpriteUploader(eng::sdl::SdlRenderer& renderer, eng::AssetStore& store);
  ~SpriteUploader();
  SpriteUploader(const SpriteUploader&) = delete;
  SpriteUploader& operator=(const SpriteUploader&) = delete;

 private:
  void upload(const std::vector<std::string>& names);

  eng::sdl::SdlRenderer& renderer_;
  eng::AssetStore& store_;
  eng::Event<const std::vector<std::string>&>::HandlerId handler_;
};

}  // namespace app
