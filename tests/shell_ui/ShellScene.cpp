/*
 * Builds a complete headless app for each test and gives the tests ways to find, tap and inspect
 * its objects. The settings are reset first, then log capture starts and the driver is created;
 * the constructor body then registers controllers and scenes, so a test can load any of them by
 * name. DataGameManager, AppSettings and FlashPage::ScenePlay outlive a single test, which is why
 * they are set again for each one.
 */
#include "ShellScene.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene/SceneDocumentJson.h"
#include "services/ServiceControllers.h"
#include "shell/DataGameManager.h"
#include "shell/FlashPage.h"
#include "shell/PopupBase.h"
#include "shell/ShellControllers.h"
#include "storage/AppSettings.h"
#include "web/PromotionControllers.h"

namespace VOK {
namespace {

// A separate void function because ASSERT_TRUE returns from its caller and cannot be used in a
// constructor. A document that fails to parse ends the registration, and the scenes after it are
// not added.
void RegisterContent(eng::Engine& engine) {
  namespace fs = std::filesystem;
  for (const auto& package : fs::directory_iterator(fs::path(CARDOLIA_SOURCE_DIR) / "content")) {
    // Iterating over a missing folder would throw, so packages without scenes are skipped.
    if (!fs::is_directory(package.path() / "scenes")) continue;
    for (const auto& file : fs::directory_iterator(package.path() / "scenes")) {
      std::ifstream in(file.path());
      std::stringstream text;
      text << in.rdbuf();
      auto document = eng::parseSceneDocument(text.str());
      ASSERT_TRUE(document.has_value()) << file.path();
      // A scene is named after its file without the extension, so the file with the stem MainMenu
      // is the one OpenMenu loads.
      engine.scenes().add(file.path().stem().string(), *document);
    }
  }
}

}  // namespace

bool ShellScene::ResetSettings() {
  eng::ScopedLogCapture quiet;  // only the identifier and the rating link matter here
  CORE::AppSettings::Install(CORE::AppSettings::Parse(
      std::string(R"({"ApplicationIdentifier":"org.test.shell","KEY_WS_API":"http://127.0.0.1:9/dmob/",)") +
          R"("KEY_LINK_RATE_ANDROID":"https://store.test/cardolia/rate"})",
      "test"));
  DataGameManager& data = DataGameManager::Instance();
  data.SetSound(true);
  data.SetBackGround(0);
  data.SetCardBack(0);
  data.SetShowDealNumber(true);
  data.SetGame(Game::SOLITAIRE);
  // The value carries no result; it lets the call serve as the initializer of settingsReset, which
  // is declared ahead of the log capture.
  return true;
}

ShellScene::ShellScene(int width, int height) : driver(width, height) {
  ShellControllers::Register(Engine().controllers());
  CORE::RegisterPromotionControllers(Engine().controllers());  // the menu holds the promotion screens
  ServiceControllers::Register(Engine().controllers());        // and the daily reminder
  RegisterContent(Engine());
  FlashPage::ScenePlay = kPlayScene;
  Engine().scenes().add(kPlayScene, [](eng::Engine& e) { e.createObject("PlayBoard"); });
}

ShellScene::~ShellScene() { FlashPage::ScenePlay.clear(); }

eng::SceneObject& ShellScene::Find(const std::string& path) {
  eng::SceneObject* found = Engine().find(path);
  if (!found) {
    ADD_FAILURE() << "no object at " << path;
    // A reference must be returned, so a placeholder object stands in and the test runs on with
    // its failure recorded.
    return Engine().createObject("missing " + path);
  }
  return *found;
}

void ShellScene::Tap(const std::string& path) { driver.tap(Find(path)); }

void ShellScene::OpenMenu() {
  Engine().loadScene("MainMenu");
  driver.advance(2.0);
  driver.audio().clear();
}

int ShellScene::Played(const std::string& clip) {
  int count = 0;
  // The comparison adds 1 for a matching clip and 0 otherwise.
  for (const auto& sound : driver.audio().played()) count += sound.clip == clip;
  return count;
}

PopupBase* ShellScene::Popup(const std::string& popupObject) {
  return Find("Canvas/" + popupObject).getComponent<PopupBase>();
}

bool ShellScene::IsOpen(const std::string& popupObject) {
  eng::SceneObject& window = Find("Canvas/" + popupObject + "/Window");
  eng::SceneObject& panel = Find("Canvas/" + popupObject + "/Window/Panel");
  // All three conditions are needed, so a popup still growing or shrinking counts as closed. The
  // 0.999 threshold allows for rounding at the end of the animation.
  return window.localScale().x > 0.999f && panel.localScale().x > 0.999f && Find("Canvas/" + popupObject + "/Dim").activeSelf();
}

}  // namespace VOK
