#include "tests/solitaire_screen/SOLScreenFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/scene/SceneDocumentJson.h"
#include "shell/AllGameController.h"
#include "shell/GameConfig.h"
#include "shell/ShellControllers.h"
#include "solitaire_play/SOLScreenRegistry.h"
#include "storage/AppSettings.h"
#include "tests/solitaire_play/SOLPlayFixture.h"
#include "tests/solitaire_screen/SOLRecordCheck.h"

namespace VOK::SOLITAIRE::test {
namespace {

eng::SceneDocument ReadDocument(const std::string& path) {
  std::ifstream file(std::string(CARDOLIA_SOURCE_DIR) + "/content/gameplay/" + path);
  std::stringstream text;
  text << file.rdbuf();
  std::optional<eng::SceneDocument> parsed = eng::parseSceneDocument(text.str());
  return parsed ? *parsed : eng::SceneDocument{};
}

// The play scene and the Klondike board template, as the content package holds them.
const eng::SceneDocument& PlayScene() {
  static const eng::SceneDocument document = ReadDocument("scenes/GamePlay.json");
  return document;
}

const eng::SceneDocument& BoardTemplate() {
  static const eng::SceneDocument document = ReadDocument("templates/Solitaire.json");
  return document;
}

}  // namespace

SOLScreenTest::~SOLScreenTest() {
  driver.reset();
  scope.reset();
  if (shipped) {
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>("data", "user-data"));
    CORE::AppSettings::Install(CORE::AppSettings());
  }
}

bool SOLScreenTest::UseShippedLibrary() {
  const std::string dataFolder = std::string(CARDOLIA_SOURCE_DIR) + "/data";
  if (!std::filesystem::exists(dataFolder + "/StreamingAssets/SOLITAIRE")) return false;
  eng::ScopedLogCapture quiet;
  CORE::AppSettings::Install(CORE::AppSettings::Load(dataFolder + "/settings.json"));
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(dataFolder, "user-data"));
  shipped = true;
  return true;
}

void SOLScreenTest::MakeData(SOLRules rules, int dealNumber) {
  driver.reset();
  scope.reset();
  io = std::make_unique<CORE::IOManager>();
  scope = std::make_unique<SOLInstanceScope>(*io);
  Deck().SetRandom(std::make_unique<FixedRandom>(dealNumber));
  Data().SetRulesPlaying(rules);
  Data().SetFirstTimeToPlay(false);
}

void SOLScreenTest::OpenScreen(int width, int height) {
  driver = std::make_unique<eng::HeadlessDriver>(width, height);
  eng::Engine& engine = driver->engine();
  SOLScreenRegistry::Register(engine.controllers());
  ShellControllers::Register(engine.controllers());
  engine.controllers().add<AllGameController>("AllGameController");
  ASSERT_FALSE(PlayScene().objects.empty()) << "the play scene cannot be read";
  ASSERT_FALSE(BoardTemplate().objects.empty()) << "the board template cannot be read";
  engine.scenes().add("GamePlay", PlayScene());
  engine.scenes().add("Solitaire", BoardTemplate());
  engine.loadScene("GamePlay");
  driver->step(1.0f / 60.0f);
  driver->step(1.0f / 60.0f);
  ASSERT_NE(Engine().findComponent<SOLGamePlayManager>(), nullptr) << "no Klondike board was built";
  for (int i = 0; i < 100 && Manager().IsBoardLocked(); ++i) driver->advance(0.1);
}

void SOLScreenTest::Launch(SOLRules rules, int dealNumber, int width, int height) {
  if (!scope) MakeData(rules, dealNumber);
  OpenScreen(width, height);
}

void SOLScreenTest::Relaunch(int width, int height) {
  driver.reset();
  store->dropUnsaved();
  scope.reset();
  io = std::make_unique<CORE::IOManager>();
  scope = std::make_unique<SOLInstanceScope>(*io);
  Deck().SetRandom(std::make_unique<FixedRandom>(0));
  OpenScreen(width, height);
}

SOLGamePlayManager& SOLScreenTest::Manager() const {
  return *Engine().findComponent<SOLGamePlayManager>();
}

SOLDeckUIManager& SOLScreenTest::DeckUI() const { return *Manager().GetDeckUIManager(); }

eng::Vec2 SOLScreenTest::PressPoint(const eng::SceneObject& obj) const {
  const eng::Rect rect = obj.worldRect();
  return {rect.center().x, rect.max().y - 0.12f};
}

void SOLScreenTest::Tap(const eng::SceneObject& obj) {
  driver->tapScreen(Engine().view().worldToScreen(PressPoint(obj)));
}

void SOLScreenTest::DragTo(const eng::SceneObject& obj, eng::Vec2 worldTarget, int steps) {
  driver->dragScreen(Engine().view().worldToScreen(PressPoint(obj)), Engine().view().worldToScreen(worldTarget), steps);
}

void SOLScreenTest::DragOnto(const eng::SceneObject& obj, const eng::SceneObject& target) {
  DragTo(obj, target.worldPosition() + eng::Vec2{0.0f, -0.3f});
}

void SOLScreenTest::PressStock() {
  eng::SceneObject* stock = DeckUI().GetDeckButton();
  if (!stock->activeSelf()) stock = DeckUI().GetBoardCardDeck();
  driver->tap(*stock);
}

eng::SceneObject* SOLScreenTest::ObjectOf(int cardIndex) const {
  const auto it = Manager().DictCardToObject.find(cardIndex);
  return it == Manager().DictCardToObject.end() ? nullptr : it->second;
}

int SOLScreenTest::CountSound(const std::string& clip) const {
  int count = 0;
  for (const auto& sound : driver->audio().played()) count += sound.clip == clip;
  return count;
}

std::string SOLScreenTest::FlushedSave() const {
  const auto& strings = store->saved().strings;
  const auto it = strings.find(io->ParseKey(GameConfig::KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_DATA_GAME_SAVE));
  return it == strings.end() ? std::string() : it->second;
}

std::string SOLScreenTest::Records() const { return SOLRecordCheck::Check(Manager(), Deck(), Data(), FlushedSave()); }

}  // namespace VOK::SOLITAIRE::test
