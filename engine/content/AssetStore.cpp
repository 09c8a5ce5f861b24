/*
 * Keeps asset bytes in one map per kind and tells subscribers when sprites or fonts arrive. The
 * process-wide store sits behind a shared pointer that install() swaps, so a reference from
 * current() lasts only as long as something still owns that store. Adding under a known name
 * replaces the bytes.
 */
#include "engine/content/AssetStore.h"

namespace eng {
namespace {

std::shared_ptr<AssetStore>& slot() {
  static std::shared_ptr<AssetStore> store = std::make_shared<AssetStore>();
  return store;
}

template <class Map>
const typename Map::mapped_type* lookup(const Map& map, const std::string& name) {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

template <class Map>
std::vector<std::string> keys(const Map& map) {
  std::vector<std::string> names;
  names.reserve(map.size());
  for (const auto& [name, value] : map) names.push_back(name);
  return names;
}

}  // namespace

AssetStore& AssetStore::current() { return *slot(); }

void AssetStore::install(std::shared_ptr<AssetStore> store) {
  // A null pointer installs a new empty store, so current() has an object to dereference.
  slot() = store ? std::move(store) : std::make_shared<AssetStore>();
}

void AssetStore::addSprite(const std::string& name, Bytes png) {
  std::vector<std::pair<std::string, Bytes>> one;
  one.emplace_back(name, std::move(png));
  addSprites(std::move(one));
}

void AssetStore::addSprites(std::vector<std::pair<std::string, Bytes>> sprites) {
  std::vector<std::string> names;
  names.reserve(sprites.size());
  for (auto& [name, png] : sprites) {
    sprites_[name] = std::move(png);
    names.push_back(name);
  }
  // Raised after the whole batch is stored, so a handler can look up each name in it. An empty
  // batch raises nothing.
  if (!names.empty()) onSpritesAdded.raise(names);
}

void AssetStore::addSound(const std::string& name, Bytes wav) { sounds_[name] = std::move(wav); }

void AssetStore::addFont(const std::string& name, Bytes ttf) {
  const Bytes& stored = fonts_[name] = std::move(ttf);
  onFontAdded.raise(name, stored);
}

// Null for an unknown name. Map nodes do not move, so the pointer survives later additions; adding
// the same name again changes the bytes behind it.
const Bytes* AssetStore::sprite(const std::string& name) const { return lookup(sprites_, name); }
const Bytes* AssetStore::sound(const std::string& name) const { return lookup(sounds_, name); }
const Bytes* AssetStore::font(const std::string& name) const { return lookup(fonts_, name); }
std::vector<std::string> AssetStore::spriteNames() const { return keys(sprites_); }
std::vector<std::string> AssetStore::soundNames() const { return keys(sounds_); }

}  // namespace eng
