/*
 * Encodes a picture as PNG and adds it to the current asset store under the prefixed game name,
 * remembering through a weak pointer which picture that name was made from.
 */
#include "web/PromoteSprite.h"

#include <map>

#include "engine/content/AssetStore.h"
#include "engine/platform/Log.h"
#include "storage/PngCodec.h"

namespace VOK::CORE {
namespace {

// The picture each sprite was made from; a picture freed since then no longer matches.
std::map<std::string, std::weak_ptr<const eng::Image>>& Registered() {
  static std::map<std::string, std::weak_ptr<const eng::Image>> registered;
  return registered;
}

}  // namespace

std::string PromoteSprite::Of(const std::string& gameName, const std::shared_ptr<const eng::Image>& picture) {
  if (!picture || !picture->valid()) {
    eng::log("Promotion: no usable picture for " + gameName);
    return "";
  }
  const std::string name = kPrefix + gameName;
  eng::AssetStore& store = eng::AssetStore::current();
  auto& made = Registered()[name];
  // Both tests are needed: a replaced store can lack the sprite although the picture is the same.
  if (made.lock() == picture && store.sprite(name)) return name;
  auto png = PngCodec::Encode(*picture);
  if (!png) {
    eng::log("Promotion: the picture of " + gameName + " cannot be encoded");
    return "";
  }
  store.addSprite(name, std::move(*png));
  // Recorded only after a successful encoding, so a failed picture is tried again.
  made = picture;
  return name;
}

}  // namespace VOK::CORE
