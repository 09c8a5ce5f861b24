/*
 * Maps a game's name to a PNG file in the writable folder and loads or saves its picture there.
 * Both directions go through PathOf, whose empty result marks a refused name and stops them before
 * any file is touched.
 */
#include "web/PromoteCache.h"

#include "engine/platform/Platform.h"
#include "storage/FileUtils.h"
#include "web/WebUtils.h"

namespace VOK::CORE {

std::string PromoteCache::Folder() { return eng::Platform::files().writableFolder() + "/" + kFolderName; }

// A plain name such as "Golf" gives "<writable folder>/promote-res/Golf.png".
std::string PromoteCache::PathOf(const std::string& gameName) {
  return WebUtils::IsPlainFileName(gameName) ? Folder() + "/" + gameName + ".png" : "";
}

std::shared_ptr<const eng::Image> PromoteCache::Load(const std::string& gameName) {
  const std::string path = PathOf(gameName);
  if (path.empty()) return nullptr;
  auto picture = FileUtils::LoadImage(path);
  return picture ? std::make_shared<const eng::Image>(std::move(*picture)) : nullptr;
}

bool PromoteCache::Save(const std::string& gameName, const eng::Image& picture) {
  const std::string path = PathOf(gameName);
  return !path.empty() && FileUtils::SaveImage(path, &picture);
}

}  // namespace VOK::CORE
