/*
 * Builds the Klondike screen from the content documents on a headless engine and gives the tests
 * their input and lookups. A test first makes a data layer, either plain or over a saved layout,
 * and then opens the screen, which loads the play scene and runs until the board unlocks. The
 * driver sits on top of the scope, and the scope on top of io, so they are torn down in that order
 * wherever one is replaced. The preference store outlives them all within a test, which is how a
 * game survives a simulated restart.
 */
#include "tests/solitaire_screen/SOLScreenFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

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

// A document that can't be read or parsed comes back empty instead of failing here; OpenScreenOnly
// checks the scene and the board template for objects.
eng::SceneDocument ReadDocument(const std::string& path, const std::string& package = "gameplay") {
  std::ifstream file(std::string(CARDOLIA_SOURCE_DIR) + "/content/" + package + "/" + path);
  std::stringstream text;
  text << file.rdbuf();
  std::optional<eng::SceneDocument> parsed = eng::parseSceneDocument(text.str());
  return parsed ? *parsed : eng::SceneDocument{};
}

// The play scene and the Klondike board template, as the content package holds them.
const eng::SceneDocument& PlayScene() {
  // The static keeps the parsed document, so the file is read once per run of the test program,
  // however many screens are opened.
  static const eng::SceneDocument document = ReadDocument("scenes/GamePlay.json");
  return document;
}

const eng::SceneDocument& BoardTemplate() {
  static const eng::SceneDocument document = ReadDocument("templates/Solitaire.json");
  return document;
}

// The popups of the shared package that the screen builds its own popups from.
const std::map<std::string, eng::SceneDocument>& SharedPopups() {
  static const std::map<std::string, eng::SceneDocument> documents = [] {
    std::map<std::string, eng::SceneDocument> read;
    // Every document of the shared package, as its package file lists them.
    std::ifstream in(std::string(CARDOLIA_SOURCE_DIR) + "/content/dupplicate/package.json");
    const nlohmann::json package = nlohmann::json::parse(in, nullptr, false);
    for (const auto& name : package.value("scenes", std::vector<std::string>{}))
      read[name] = ReadDocument("scenes/" + name + ".json", "dupplicate");
    return read;
  }();
  return documents;
}

}  // namespace

// The screen goes before the data layer it works on. The file system and the settings are global,
// so a test that switched to the shipped library puts the default ones back for the next test.
SOLScreenTest::~SOLScreenTest() {
  driver.reset();
  scope.reset();
  if (shipped) {
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>("data", "user-data"));
    CORE::AppSettings::Install(CORE::AppSettings());
  }
}

// When the folder is missing it returns before anything is changed, so the caller can skip the
// test. Otherwise shipped is set, which makes the destructor undo the switch.
bool SOLScreenTest::UseShippedLibrary() {
  const std::string dataFolder = std::string(CARDOLIA_SOURCE_DIR) + "/data";
  if (!std::filesystem::exists(dataFolder + "/StreamingAssets/SOLITAIRE")) return false;
  eng::ScopedLogCapture quiet;
  CORE::AppSettings::Install(CORE::AppSettings::Load(dataFolder + "/settings.json"));
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(dataFolder, "user-data"));
  shipped = true;
  return true;
}

// The scope is made over *io, so the old scope must be gone before io is replaced.
void SOLScreenTest::MakeData(SOLRules rules, int dealNumber) {
  driver.reset();
  scope.reset();
  io = std::make_unique<CORE::IOManager>();
  scope = std::make_unique<SOLInstanceScope>(*io);
  Deck().SetRandom(std::make_unique<FixedRandom>(dealNumber));
  Data().SetRulesPlaying(rules);
  Data().SetFirstTimeToPlay(false);
}

// The index is 4 * rank + suit, with ranks running from 3 up to K, then A and 2, and suits in the
// order S, C, D, H. "KS" is 4 * 10 + 0 = 40 and "10H" is 4 * 7 + 3 = 31. The last character is the
// suit and the rest the rank, which is why "10" needs no special case. An unknown rank throws; the
// suit must be one of the four letters.
int SOLScreenTest::CardIndex(const std::string& name) {
  static const std::map<std::string, int> kRanks = {{"3", 0}, {"4", 1}, {"5", 2}, {"6", 3}, {"7", 4},
                                                     {"8", 5}, {"9", 6}, {"10", 7}, {"J", 8}, {"Q", 9},
                                                     {"K", 10}, {"A", 11}, {"2", 12}};
  const std::string card = name.starts_with("~") ? name.substr(1) : name;
  const std::string suits = "SCDH";
  return 4 * kRanks.at(card.substr(0, card.size() - 1)) + static_cast<int>(suits.find(card.back()));
}

void SOLScreenTest::MakeSaved(const Layout& layout) {
  GameSave save;
  std::set<int> placed;
  // Enters one card in a list of the save, notes it as placed and marks it face up unless its name
  // starts with '~'.
  auto place = [&](const std::string& name, std::vector<int>& into) {
    const int index = CardIndex(name);
    into.push_back(index);
    placed.insert(index);
    save.CardFlip[static_cast<std::size_t>(index)] = !name.starts_with("~");
  };
  for (std::size_t c = 0; c < layout.columns.size(); ++c)
    for (const std::string& name : layout.columns[c]) place(name, save.CardPlaying[c].lIndex);
  for (std::size_t p = 0; p < layout.foundations.size(); ++p)
    for (const std::string& name : layout.foundations[p]) place(name, save.CardComplete[p].lIndex);
  for (const std::string& name : layout.deck) place(name, save.CardInDeck);
  // Completes the pack: a layout that names only two cards leaves the other 50 to the deck here.
  // These cards keep the default face of GameSave.
  for (int index = 0; index < 52; ++index)
    if (!placed.count(index)) save.CardInDeck.push_back(index);
  save.RulesPlaying = static_cast<int>(layout.rules);
  save.Score = layout.score;
  driver.reset();
  scope.reset();
  io = std::make_unique<CORE::IOManager>();
  using Key = GameConfig::KEY_GAME_PLAY_SOLITAIRE;
  // The saved game is stored before the scope is made, so the new data layer finds it when it
  // starts.
  io->Set(Key::KEY_SOL_DATA_GAME_SAVE, save.ToJson(), true);
  io->Set(Key::KEY_SOL_GAME_SAVED, true, true);
  io->Set(Key::KEY_SOL_TALON_TURNED, std::string("[]"), true);
  io->Set(Key::KEY_SOL_FIRST_TIME_TO_PLAY, false, true);
  scope = std::make_unique<SOLInstanceScope>(*io);
  Deck().SetRandom(std::make_unique<FixedRandom>(0));
}

// Waits at most 100 steps of 0.1 s, 10 s of virtual time, for the board to unlock.
void SOLScreenTest::OpenScreen(int width, int height) {
  OpenScreenOnly(width, height);
  for (int i = 0; i < 100 && Manager().IsBoardLocked(); ++i) driver->advance(0.1);
}

void SOLScreenTest::OpenScreenOnly(int width, int height) {
  driver = std::make_unique<eng::HeadlessDriver>(width, height);
  eng::Engine& engine = driver->engine();
  // Controllers and documents are registered before the scene is loaded, because the scene refers
  // to them by name.
  SOLScreenRegistry::Register(engine.controllers());
  ShellControllers::Register(engine.controllers());
  engine.controllers().add<AllGameController>("AllGameController");
  ASSERT_FALSE(PlayScene().objects.empty()) << "the play scene cannot be read";
  ASSERT_FALSE(BoardTemplate().objects.empty()) << "the board template cannot be read";
  engine.scenes().add("GamePlay", PlayScene());
  engine.scenes().add("Solitaire", BoardTemplate());
  for (const auto& [name, document] : SharedPopups()) engine.scenes().add(name, document);
  engine.loadScene("GamePlay");
  // The board is looked for only after two short frames, when the deal is still under way. Tests
  // that need a playable board use OpenScreen.
  driver->step(1.0f / 60.0f);
  driver->step(1.0f / 60.0f);
  ASSERT_NE(Engine().findComponent<SOLGamePlayManager>(), nullptr) << "no Klondike board was built";
}

// The rules and deal number count only when there is no data layer yet. After MakeData or
// MakeSaved, the rules come from that layer and these two arguments are ignored.
void SOLScreenTest::Launch(SOLRules rules, int dealNumber, int width, int height) {
  if (!scope) MakeData(rules, dealNumber);
  OpenScreen(width, height);
}

void SOLScreenTest::Relaunch(int width, int height) {
  EndProcess();
  OpenScreen(width, height);
}

// The screen is closed before the unsaved values are dropped, so anything it writes on closing
// without a flush is lost too. The next data layer then starts from the flushed values alone;
// unlike MakeData, this sets no rules.
void SOLScreenTest::EndProcess() {
  driver.reset();
  store->dropUnsaved();
  scope.reset();
  io = std::make_unique<CORE::IOManager>();
  scope = std::make_unique<SOLInstanceScope>(*io);
  Deck().SetRandom(std::make_unique<FixedRandom>(0));
}

// Needs an open screen with a built board, as the pointer found is dereferenced unchecked.
SOLGamePlayManager& SOLScreenTest::Manager() const {
  return *Engine().findComponent<SOLGamePlayManager>();
}

SOLDeckUIManager& SOLScreenTest::DeckUI() const { return *Manager().GetDeckUIManager(); }

// Presses 0.12 world units below the top edge. In a fanned column the cards further down cover the
// middle of a card, so a press at its centre would land on another one.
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

// Releases 0.3 units below the target's position, where the next card of a fanned column would
// lie.
void SOLScreenTest::DragOnto(const eng::SceneObject& obj, const eng::SceneObject& target) {
  DragTo(obj, target.worldPosition() + eng::Vec2{0.0f, -0.3f});
}

// When the deck button is inactive, the press goes to the deck's board object behind it.
void SOLScreenTest::PressStock() {
  eng::SceneObject* stock = DeckUI().GetDeckButton();
  if (!stock->activeSelf()) stock = DeckUI().GetBoardCardDeck();
  driver->tap(*stock);
}

// Null when the screen has no object for that index.
eng::SceneObject* SOLScreenTest::ObjectOf(int cardIndex) const {
  const auto it = Manager().DictCardToObject.find(cardIndex);
  return it == Manager().DictCardToObject.end() ? nullptr : it->second;
}

int SOLScreenTest::CountSound(const std::string& clip) const {
  int count = 0;
  for (const auto& sound : driver->audio().played()) count += sound.clip == clip;
  return count;
}

// Reads what has reached the saved side of the store, not the values still waiting for a flush;
// empty when no game was flushed.
std::string SOLScreenTest::FlushedSave() const {
  const auto& strings = store->saved().strings;
  const auto it = strings.find(io->ParseKey(GameConfig::KEY_GAME_PLAY_SOLITAIRE::KEY_SOL_DATA_GAME_SAVE));
  return it == strings.end() ? std::string() : it->second;
}

std::string SOLScreenTest::Records() const { return SOLRecordCheck::Check(Manager(), Deck(), Data(), FlushedSave()); }

}  // namespace VOK::SOLITAIRE::test
