/*
 * Connects the asset store to the renderer for as long as the object lives; both must outlive it.
 */
#include "app/sdl/SpriteUploader.h"

namespace app {

SpriteUploader::SpriteUploader(eng::sdl::SdlRenderer& renderer, eng::AssetStore& store) : renderer_(renderer), store_(store) {
  renderer_.setSpriteSource([&store](const std::string& name) { return store.sprite(name); });
  sprites_ = store_.onSpritesAdded.add([this](const std::vector<std::string>& names) { renderer_.forgetSprites(names); });
  fonts_ = store_.onFontAdded.add([this](const std::string& name, const eng::Bytes& ttf) { renderer_.addFont(name, ttf); });
}

SpriteUploader::~SpriteUploader() {
  // The handlers hold this and the sprite source holds the store, so all three are taken back
  // here.
  store_.onSpritesAdded.remove(sprites_);
  store_.onFontAdded.remove(fonts_);
  renderer_.setSpriteSource(nullptr);
}

}  // namespace app
