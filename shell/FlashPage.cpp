/*
 * Drives the start-up in two stages: awake sets up the cipher and looks up the splash's objects,
 * then start lays out the screen and loads the packages. Each package passes from _CopyData, which
 * returns an empty path on failure, to LoadPackage, which turns that into a message for the
 * screen. Success leaves the scene names in static members, where _NextScene and the menu read
 * them later; failure goes through ShowLoadError and the menu is not loaded. The cipher must be
 * ready before _CopyData runs, because packages are stored under enciphered names.
 */
#include "shell/FlashPage.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/content/ArchivePath.h"
#include "engine/content/ContentLoader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/routine/Wait.h"
#include "layout/GameResolutionChange.h"
#include "shell/GameConfig.h"
#include "shell/GameTimeManager.h"
#include "shell/LoadErrorPanel.h"
#include "storage/Encrypt.h"

namespace VOK {

using UTILS::Encrypt;

FlashPage::FlashPage(const nlohmann::json& params) : _params(params.is_object() ? params : nlohmann::json::object()) {}

void FlashPage::ResetRun() {
  SceneMenu.clear();
  ScenePlay.clear();
  _loadError.clear();
}

eng::SceneObject* FlashPage::Find(const char* key) const {
  // The key is tested first because operator[] on a const json must not be given an absent key. A
  // param left out is passed over silently; only a path that leads to no object is logged. Callers
  // must expect null in both cases.
  if (!_params.contains(key) || !_params[key].is_string()) return nullptr;
  const std::string path = _params[key].get<std::string>();
  eng::SceneObject* found = engine().find(path);
  if (!found) eng::log("FlashPage: no object " + path + " for " + key);
  return found;
}

void FlashPage::awake() {
  Encrypt::Initialize(GameConfig::KEY_DATA(), "");
  _bg = Find("bg");
  _loadingPortrait = Find("loadingPortrait");
  _loadingLandscape = Find("loadingLandscape");
  _portrait = Find("portrait");
  _landScape = Find("landScape");
  if (_params.contains("spritesBG") && _params["spritesBG"].is_array()) {
    for (const auto& sprite : _params["spritesBG"]) {
      if (sprite.is_string()) _spritesBG.push_back(sprite.get<std::string>());
    }
  }
}

void FlashPage::start() {
  if (GameResolutionChange* service = GameResolutionChange::Instance()) {
    service->UpdateResolution.subscribe(this, &FlashPage::_UpdateResolution);
    service->ChangeAllGameResolution.subscribe(this, &FlashPage::_ChangeBG);
    service->ChangeGameResolution.subscribe(this, &FlashPage::_ChangeBG);
    _subscribed = true;
  }
  // The first layout is made directly, so it does not depend on an event and also happens when
  // there is no resolution service.
  _ChangeBG(true);
  const eng::View& view = engine().view();
  _UpdateResolution(ResolutionOf(static_cast<float>(view.screenWidth()), static_cast<float>(view.screenHeight())));
  engine().input().setMultiTouchEnabled(false);
  // On failure ShowLoadError has already started the quit routine, so neither the wait for the
  // menu nor the loading bars may begin.
  if (!_AssetBundle()) return;
  startRoutine(_NextScene(this));
  _Loading();
}

void FlashPage::onDisable() {
  // The flag is set only when start found the service, so a splash that did not subscribe has
  // nothing to undo, and a second call does nothing.
  if (!_subscribed) return;
  _subscribed = false;
  if (GameResolutionChange* service = GameResolutionChange::Instance()) {
    service->UpdateResolution.unsubscribe(this, &FlashPage::_UpdateResolution);
    service->ChangeAllGameResolution.unsubscribe(this, &FlashPage::_ChangeBG);
    service->ChangeGameResolution.unsubscribe(this, &FlashPage::_ChangeBG);
  }
}

void FlashPage::_ChangeBG(bool value) {
  if (!value) return;
  const eng::View& view = engine().view();
  // A square screen counts as portrait. Entry 0 of _spritesBG is the portrait picture and entry 1
  // the landscape one; with a shorter list the background keeps the sprite it has.
  const bool landscape = view.screenWidth() > view.screenHeight();
  if (_portrait) _portrait->setActive(!landscape);
  if (_landScape) _landScape->setActive(landscape);
  const std::size_t index = landscape ? 1 : 0;
  if (_bg && index < _spritesBG.size()) _bg->setSprite(_spritesBG[index]);
}

void FlashPage::_UpdateResolution(Resolution resolution) {
  eng::View& view = engine().view();
  const float aspect = view.aspect();
  view.setMatchMode(eng::MatchMode::MatchWidthOrHeight);
  // Slightly wide screens get a sliding weight: aspect 1.2 gives 0.5 - 0.2 = 0.3, and aspect 1.5
  // gives 0. An aspect of exactly 1 is left to the square branch.
  if (aspect > 1.0f && aspect <= 1.5f) {
    view.setReferenceResolution({1280.0f, 720.0f});
    view.setMatchWeight(0.5f - (aspect - 1.0f));
  } else if (view.screenWidth() == view.screenHeight()) {
    view.setReferenceResolution({720.0f, 1280.0f});
    view.setMatchWeight(0.5f);
  } else if (resolution == Resolution::Landscape) {
    view.setReferenceResolution({1280.0f, 720.0f});
    view.setMatchWeight(1.0f);
  } else {
    view.setReferenceResolution({720.0f, 1280.0f});
    view.setMatchWeight(0.0f);
  }
}

std::string FlashPage::_CopyData(const std::string& filename, const std::string& ext) {
  const std::string scrambled = Encrypt::EncryptName(GameConfig::KEY_NAME(), filename);
  if (scrambled.empty()) return {};
  eng::FileSystem& files = eng::Platform::files();
  const std::string stored = scrambled + ext;
  const std::string source = files.dataFolder() + "/" + stored;
  const std::string destination = files.writableFolder() + "/" + stored;
  // The writable folder may be the data folder itself (an install into ~/.local): the package
  // is then used where it is.
  std::error_code ec;
  // Going on with one and the same file would delete the package before it is read. Comparing the
  // strings misses a link or another spelling of the path, hence equivalent, which through ec
  // returns false instead of throwing when the destination does not exist yet.
  if (source == destination || std::filesystem::equivalent(source, destination, ec)) {
    if (files.exists(source)) return source;
    eng::log("FlashPage: the content package \"" + filename + "\" is not at " + source);
    return {};
  }
  // The earlier copy is replaced on every start, so a package changed in the data folder is taken
  // up.
  if (files.exists(destination)) files.removeFile(destination);
  const auto bytes = files.readFile(source);
  if (!bytes) {
    eng::log("FlashPage: the content package \"" + filename + "\" is not at " + source);
    return {};
  }
  files.createDirectories(files.writableFolder());
  if (!files.writeFile(destination, *bytes)) {
    eng::log("FlashPage: cannot copy the content package \"" + filename + "\" to " + destination);
    return {};
  }
  return destination;
}

bool FlashPage::LoadPackage(const std::string& name, const std::string& path, std::vector<std::string>& scenePaths) {
  const std::string package = "the content package \"" + name + "\"";
  if (path.empty()) {
    ShowLoadError(package + " is missing");
    return false;
  }
  const auto bytes = Encrypt::DecryptFile(path);
  if (!bytes) {
    ShowLoadError(package + " cannot be read");
    return false;
  }
  auto result = eng::ContentLoader::load(*bytes, engine(), eng::AssetStore::current());
  if (!result.ok()) {
    ShowLoadError(package + " is damaged: " + result.error);
    return false;
  }
  scenePaths = std::move(result.scenePaths);
  return true;
}

bool FlashPage::_AssetBundle() {
  const std::string menu = _CopyData("mainmenu", ".up");
  const std::string play = _CopyData("gameplay", ".up");
  const std::string shared = _CopyData("dupplicate", ".up");
  std::vector<std::string> playScenes, menuScenes, sharedScenes;
  // The || stops at the first package that fails, so only one error panel is shown and one quit
  // routine started.
  if (!LoadPackage("gameplay", play, playScenes) || !LoadPackage("mainmenu", menu, menuScenes) ||
      !LoadPackage("dupplicate", shared, sharedScenes)) {
    return false;
  }
  if (playScenes.empty() || menuScenes.empty()) {
    ShowLoadError(std::string("the content package \"") + (playScenes.empty() ? "gameplay" : "mainmenu") +
                  "\" holds no scene");
    return false;
  }
  // The names are set only after all three packages have loaded, so a failure leaves both
  // untouched. The first scene of each list counts; scenes in the shared package are ignored.
  ScenePlay = eng::ArchivePath::stem(playScenes.front());
  SceneMenu = eng::ArchivePath::stem(menuScenes.front());
  return true;
}

eng::Routine FlashPage::_NextScene(FlashPage* self) {
  // The two waits add up to FlashTime, 1 + (3 - 1) = 3 seconds, which is also how long the bars
  // take to fill.
  co_await eng::waitSeconds(1.0);
  co_await eng::waitSeconds(GameTimeManager::Instance().FlashTime() - 1.0);
  self->engine().loadScene(SceneMenu);
}

void FlashPage::_Loading() {
  const float duration = GameTimeManager::Instance().FlashTime();
  // Both bars are filled, whichever is in view, so turning the screen midway shows the same
  // progress.
  for (eng::SceneObject* bar : {_loadingPortrait, _loadingLandscape}) {
    if (!bar) continue;
    bar->addFillBar().setAmount(0.0f);
    engine().tweens().fill(*bar, 1.0f, duration);
  }
}

void FlashPage::ShowLoadError(const std::string& message) {
  _loadError = message;
  eng::log("Cardolia cannot start: " + message);
  // Without the packages the splash art may be missing; the reason shows on a plain screen.
  for (eng::SceneObject* shown : {_bg, _portrait, _landScape}) {
    if (shown) shown->setActive(false);
  }
  LoadErrorPanel::Show(engine(), "Cardolia cannot start", message);
  startRoutine(_QuitAfterError(this));
}

eng::Routine FlashPage::_QuitAfterError(FlashPage* self) {
  co_await eng::waitRealSeconds(kErrorSeconds);
  self->engine().quit();
}

}  // namespace VOK
