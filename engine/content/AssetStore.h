#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/FileSystem.h"

namespace eng {

// The shared assets of the loaded packages, by name: sprite pictures (PNG), sound clips (WAV)
// and fonts (TTF). A backend reads the pictures from here when it first draws them, and
// subscribes to onSpritesAdded (raised once per batch) to learn which ones changed and to
// onFontAdded for the fonts. One store per process, like the platform ports; tests install a
// fresh one.
class AssetStore {
 public:
  static AssetStore& current();
  static void install(std::shared_ptr<AssetStore> store);

  void addSprite(const std::string& name, Bytes png);
  void addSprites(std::vector<std::pair<std::string, Bytes>> sprites);
  void addSound(const std::string& name, Bytes wav);
  void addFont(const std::string& name, Bytes ttf);

  const Bytes* sprite(const std::string& name) const;
  const Bytes* sound(const std::string& name) const;
  const Bytes* font(const std::string& name) const;
  std::vector<std::string> spriteNames() const;
  std::vector<std::string> soundNames() const;

  Event<const std::vector<std::string>&> onSpritesAdded;
  Event<const std::string&, const Bytes&> onFontAdded;

 private:
  std::map<std::string, Bytes> sprites_;
  std::map<std::string, Bytes> sounds_;
  std::map<std::string, Bytes> fonts_;
};

}  // namespace eng
