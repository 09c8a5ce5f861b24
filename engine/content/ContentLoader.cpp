/*
 * Parses the archive completely before touching the engine or the store, then hands the package's
 * parts over. Documents are copied into the scene registry, while asset bytes are moved out of the
 * package.
 */
#include "engine/content/ContentLoader.h"

#include "engine/Engine.h"
#include "engine/content/ContentPackage.h"
#include "engine/platform/Log.h"

namespace eng {

ContentLoader::Result ContentLoader::load(const Bytes& archive, Engine& engine, AssetStore& store) {
  auto parsed = ContentPackage::parse(archive);
  if (!parsed.package) return {{}, parsed.error};
  ContentPackage& package = *parsed.package;
  for (const auto& [name, document] : package.scenes()) engine.scenes().add(name, document);
  for (const auto& [name, document] : package.templates()) engine.scenes().add(name, document);
  for (auto& [name, wav] : package.takeSounds()) {
    // The clip is loaded before its bytes are moved away. One that fails is logged and still
    // stored, and the load goes on.
    if (!engine.audio().loadClip(name, wav)) log("Sound " + name + " of package " + package.name() + " is not usable");
    store.addSound(name, std::move(wav));
  }
  store.addSprites(package.takeSprites());
  for (auto& [name, ttf] : package.takeFonts()) store.addFont(name, std::move(ttf));
  return {package.scenePaths(), {}};
}

}  // namespace eng
