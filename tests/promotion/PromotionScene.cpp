/*
 * Builds the menu for tests from the real scene documents and settings, and steers it through a
 * headless driver. Settings, promoted games and the asset store are process-wide, so they are
 * filled before the driver member is constructed and reset when the fixture ends. Tests put their
 * games in with Promote before OpenMenu, then find and tap objects by path.
 */
#include "tests/promotion/PromotionScene.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/AssetStore.h"
#include "engine/scene/SceneDocumentJson.h"
#include "services/ServiceControllers.h"
#include "shell/DataGameManager.h"
#include "shell/ShellControllers.h"
#include "storage/AppSettings.h"
#include "web/PromotionControllers.h"
#include "web/WebConfig.h"

namespace cardolia_test {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void RegisterMenuScene(eng::Engine& engine) {
  namespace fs = std::filesystem;
  VOK::ShellControllers::Register(engine.controllers());
  VOK::CORE::RegisterPromotionControllers(engine.controllers());
  VOK::ServiceControllers::Register(engine.controllers());
  for (const auto& package : fs::directory_iterator(fs::path(CARDOLIA_SOURCE_DIR) / "content")) {
    if (!fs::is_directory(package.path() / "scenes")) continue;
    for (const auto& file : fs::directory_iterator(package.path() / "scenes")) {
      auto document = eng::parseSceneDocument(ReadText(file.path()));
      // A document that does not parse ends the registration here, so the scenes after it are not
      // added either.
      ASSERT_TRUE(document.has_value()) << file.path();
      // The scene's name is the file name without its extension, which is the name loadScene is
      // given.
      engine.scenes().add(file.path().stem().string(), *document);
    }
  }
}

// Runs as the initializer of the first data member, ahead of the log capture and the driver;
// moving that member down would construct the engine before its settings are installed.
bool PromotionScene::InstallSettings() {
  const std::string shipped = ReadText(std::filesystem::path(CARDOLIA_SOURCE_DIR) / "data/settings.json");
  VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings::Parse(shipped, "shipped settings"));
  VOK::DataGameManager::Instance().SetSound(true);
  VOK::CORE::WebConfig::Instance().PromoteDic.clear();
  eng::AssetStore::install(std::make_shared<eng::AssetStore>());
  return true;
}

PromotionScene::PromotionScene() { RegisterMenuScene(driver.engine()); }

PromotionScene::~PromotionScene() {
  VOK::CORE::WebConfig::Instance().PromoteDic.clear();
  VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings());
  eng::AssetStore::install(nullptr);
}

void PromotionScene::Promote(const std::vector<Promoted>& games) {
  auto& promoted = VOK::CORE::WebConfig::Instance().PromoteDic;
  promoted.clear();
  for (const Promoted& game : games) {
    VOK::CORE::JSONPromoteItem item{game.name, "https://pictures.test/" + game.name + ".png", game.link,
                                    DescriptionOf(game.name), nullptr};
    if (game.picture) {
      // Two by two pixels at four bytes make the 16 bytes. Their value is the length of the name,
      // so "Alpha" is filled with 5 and names of different length get different pictures.
      eng::Image picture{2, 2, std::vector<std::uint8_t>(16, static_cast<std::uint8_t>(game.name.size()))};
      item.ImageData = std::make_shared<const eng::Image>(std::move(picture));
    }
    // The name is the key, so a later game of the same name replaces the earlier one.
    promoted[game.name] = std::move(item);
  }
}

void PromotionScene::OpenMenu() {
  driver.engine().loadScene("MainMenu");
  driver.advance(1.5);
  // Sounds played while the menu opens are forgotten, so Clicks counts from here on.
  driver.audio().clear();
}

eng::SceneObject& PromotionScene::Find(const std::string& path) {
  eng::SceneObject* found = driver.engine().find(path);
  if (!found) {
    ADD_FAILURE() << "no object at " << path;
    // A reference has to be returned, so after reporting the failure a new object is handed out
    // and the test can run on.
    return driver.engine().createObject("missing " + path);
  }
  return *found;
}

void PromotionScene::Tap(const std::string& path) { driver.tap(Find(path)); }

int PromotionScene::Clicks() {
  int count = 0;
  for (const auto& sound : driver.audio().played()) count += sound.clip == "ButtonClick";
  return count;
}

}  // namespace cardolia_test
