/*
 * Builds a headless Spider board for screen tests and drives it. MakeData or MakeSaved creates the
 * data layer, an IOManager with an SPIInstanceScope built from it; OpenScreen then puts the engine
 * on top and waits for the opening deal to end. Input helpers turn board objects into screen taps
 * and drags, and query helpers read the model, the deck and the flushed store back. Teardown drops
 * the driver first, then the scope, then the io, because the screen works over the scope and the
 * scope was built from the io.
 */
#include "tests/spider_screen/SPIScreenFixture.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/scene/SceneDocumentJson.h"
#include "shell/AllGameController.h"
#include "shell/DataGameManager.h"
#include "shell/GameConfig.h"
#include "shell/ShellControllers.h"
#include "spider/SPIDeck.h"
#include "spider_play/SPIBoardCheck.h"
#include "spider_play/SPIDealCard.h"
#include "spider_play/SPIDeckManagerUI.h"
#include "spider_play/SPIScreenRegistry.h"
#include "storage/AppSettings.h"

namespace VOK::SPIDER::test {
namespace {

eng::SceneDocument ReadDocument(const std::string& path, const std::string& package = "gameplay") {
  std::ifstream file(std::string(CARDOLIA_SOURCE_DIR) + "/content/" + package + "/" + path);
  std::stringstream text;
  text << file.rdbuf();
  std::optional<eng::SceneDocument> parsed = eng::parseSceneDocument(text.str());
  // Text that does not parse gives an empty document instead of a failure here; OpenScreen checks
  // the play scene and the board template for that before it loads them.
  return parsed ? *parsed : eng::SceneDocument{};
}

const eng::SceneDocument& PlayScene() {
  // Parsed on the first call and kept for the life of the process, so later tests do not read the
  // file again.
  static const eng::SceneDocument document = ReadDocument("scenes/GamePlay.json");
  return document;
}

const eng::SceneDocument& BoardTemplate() {
  static const eng::SceneDocument document = ReadDocument("templates/Spider.json");
  return document;
}

const std::map<std::string, eng::SceneDocument>& SharedPopups() {
  static const std::map<std::string, eng::SceneDocument> documents = [] {
    std::map<std::string, eng::SceneDocument> read;
    for (const char* name : {"ExitPopup", "SettingPopup", "ThemePopup", "RatingPopup", "StatisticsPopup", "DealNumberPopup"})
      read[name] = ReadDocument(std::string("scenes/") + name + ".json", "dupplicate");
    return read;
  }();
  return documents;
}

using Key = GameConfig::KEY_GAME_PLAY_SPIDER;

}  // namespace

// The shipped data folder holds the deal library.
SPIScreenTest::SPIScreenTest() {
  const std::string dataFolder = std::string(CARDOLIA_SOURCE_DIR) + "/data";
  // Holds the log until the constructor returns, so messages from loading the settings stay out of
  // the test output.
  eng::ScopedLogCapture quiet;
  CORE::AppSettings::Install(CORE::AppSettings::Load(dataFolder + "/settings.json"));
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(dataFolder, "user-data"));
}

SPIScreenTest::~SPIScreenTest() {
  // The screen and the scope go while this test's files and settings are still installed; only
  // then are the general ones put back.
  driver.reset();
  scope.reset();
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>("data", "user-data"));
  CORE::AppSettings::Install(CORE::AppSettings());
}

int SPIScreenTest::CardIndex(const std::string& name, int copy) {
  static const std::map<std::string, int> kRanks = {{"A", 0}, {"2", 1}, {"3", 2}, {"4", 3},  {"5", 4},
                                                     {"6", 5}, {"7", 6}, {"8", 7}, {"9", 8}, {"10", 9},
                                                     {"J", 10}, {"Q", 11}, {"K", 12}};
  // The face-down mark plays no part in the index: "~KS" and "KS" name the same card.
  const std::string card = name.starts_with("~") ? name.substr(1) : name;
  const int suit = static_cast<int>(std::string("SCDH").find(card.back()));
  // Each suit has a block of 104 indices with 13 for each copy inside it, so "10H" with copy 1 is
  // 3 * 104 + 1 * 13 + 9 = 334. A rank that is not in the table makes at() throw.
  return suit * 104 + copy * 13 + kRanks.at(card.substr(0, card.size() - 1));
}

void SPIScreenTest::MakeData(SPIType type, int dealNumber) {
  driver.reset();
  scope.reset();
  io = std::make_unique<CORE::IOManager>();
  // Stored before the scope is built, so that the scope starts over an io that already holds the
  // suit count.
  io->Set(Key::KEY_SPI_TYPE_PLAYING, static_cast<int>(type), true);
  scope = std::make_unique<SPIInstanceScope>(*io);
  Deck().SetRandom(std::make_unique<FixedRandom>(dealNumber));
}

void SPIScreenTest::MakeSaved(const Layout& layout) {
  SPIGameSave save;
  SPIDeck supply(layout.type);
  std::set<int> inSupply;
  // The supply for this suit count decides which indices the layout may use.
  for (const SPICard& card : supply.AvaliableCards()) inSupply.insert(card.Index());
  std::set<int> placed;
  std::map<std::string, int> copies;
  auto take = [&](const std::string& name) {
    const std::string card = name.starts_with("~") ? name.substr(1) : name;
    // Copies are numbered in the order the layout lists them, columns from left to right and
    // bottom card first, then the stock. The second "KS" listed therefore gets copy 1, and
    // ObjectOf("KS", 1) finds it.
    int index = CardIndex(card, copies[card]++);
    while (placed.count(index)) index = CardIndex(card, copies[card]++);
    // A non-fatal failure: the test is marked as failed, but the layout is still built to the end.
    if (!inSupply.count(index)) ADD_FAILURE() << "the layout holds more " << card << " than the suit count has";
    placed.insert(index);
    save.flipCard[static_cast<std::size_t>(index)] = !name.starts_with("~");
    return index;
  };
  for (std::size_t c = 0; c < layout.columns.size(); ++c)
    for (const std::string& name : layout.columns[c]) save.indexCardInPlaying[c].lIndex.push_back(take(name));
  for (const std::string& name : layout.stock) save.indexCardInDeck.push_back(take(name));
  // Completed runs: spades copies from the last one down, King first.
  for (int run = 0; run < layout.completeRuns; ++run) {
    for (int rank = 12; rank >= 0; --rank) {
      // Run 0 takes indices 103 down to 91 and run 1 takes 90 down to 78. Listed cards count their
      // copies up from 0, so the two draw from opposite ends of the spades.
      const int index = (7 - run) * 13 + rank;
      placed.insert(index);
      save.indexCardInComplete.push_back(index);
      save.flipCard[static_cast<std::size_t>(index)] = true;
    }
  }
  std::vector<int> rest;
  for (const SPICard& card : supply.AvaliableCards())
    if (!placed.count(card.Index())) rest.push_back(card.Index());
  // Sorted so that the same layout always gives the same stock and the same buried cards, whatever
  // order the supply came in.
  std::sort(rest.begin(), rest.end());
  // The stock takes whole rows; what is left lies face down under the columns' listed cards.
  const std::size_t stockRows = std::min<std::size_t>(layout.stockRows, (save.indexCardInDeck.size() + rest.size()) / 10);
  // One position in rest serves both loops below, so each leftover card is placed once. With 3
  // stock cards listed, 53 left over and 5 rows asked for, 47 go to the stock and 6 under the
  // columns.
  std::size_t next = 0;
  while (save.indexCardInDeck.size() < stockRows * 10 && next < rest.size()) save.indexCardInDeck.push_back(rest[next++]);
  for (std::size_t c = 0; next < rest.size(); c = (c + 1) % kSPIColumnCount) {
    auto& column = save.indexCardInPlaying[c].lIndex;
    // Going in at the front puts the card beneath those already there. A column listed as empty is
    // passed over, so a test can rely on it staying empty.
    if (!column.empty()) column.insert(column.begin(), rest[next++]);
  }
  driver.reset();
  scope.reset();
  io = std::make_unique<CORE::IOManager>();
  // The save, its flag and the type are all written before the scope is built over this io; the
  // check at the end confirms that the data layer accepted them.
  io->Set(Key::KEY_SPI_GAME_SAVE, save.ToJson(), true);
  io->Set(Key::KEY_SPI_GAME_IS_SAVED, true, true);
  io->Set(Key::KEY_SPI_TYPE_PLAYING, static_cast<int>(layout.type), true);
  scope = std::make_unique<SPIInstanceScope>(*io);
  Deck().SetRandom(std::make_unique<FixedRandom>(0));
  EXPECT_TRUE(Data().IsSaved()) << "the layout was not taken as a saved game";
}

void SPIScreenTest::OpenScreen(int width, int height) {
  driver = std::make_unique<eng::HeadlessDriver>(width, height);
  eng::Engine& engine = driver->engine();
  // Controllers and scenes must be registered before loadScene, which builds the board from them.
  SPIScreenRegistry::Register(engine.controllers());
  ShellControllers::Register(engine.controllers());
  engine.controllers().add<AllGameController>("AllGameController");
  // ASSERT leaves only this function, so a test that must stop here has to check HasFatalFailure
  // itself.
  ASSERT_FALSE(PlayScene().objects.empty()) << "the play scene cannot be read";
  ASSERT_FALSE(BoardTemplate().objects.empty()) << "the board template cannot be read";
  engine.scenes().add("GamePlay", PlayScene());
  engine.scenes().add("Spider", BoardTemplate());
  for (const auto& [name, document] : SharedPopups()) engine.scenes().add(name, document);
  DataGameManager::Instance().SetGame(Game::SPIDER);
  engine.loadScene("GamePlay");
  driver->step(1.0f / 60.0f);
  driver->step(1.0f / 60.0f);
  ASSERT_NE(Engine().findComponent<SPIGamePlayManagerUI>(), nullptr) << "no Spider board was built";
  // Waits at most 100 * 0.1 = 10 virtual seconds for the start and the dealing flights to finish.
  for (int i = 0; i < 100 && (UI().IsStarting() || UI().DealCard()->IsDealing()); ++i) driver->advance(0.1);
}

void SPIScreenTest::Launch(SPIType type, int dealNumber, int width, int height) {
  // A data layer made earlier by MakeData or MakeSaved is kept, and type and dealNumber are then
  // ignored.
  if (!scope) MakeData(type, dealNumber);
  OpenScreen(width, height);
}

void SPIScreenTest::Relaunch(int width, int height) {
  EndProcess();
  OpenScreen(width, height);
}

void SPIScreenTest::EndProcess() {
  driver.reset();
  // Comes after the driver is gone, so anything its teardown wrote without flushing is lost too.
  // The new IOManager then starts from what the store had flushed.
  store->dropUnsaved();
  scope.reset();
  io = std::make_unique<CORE::IOManager>();
  scope = std::make_unique<SPIInstanceScope>(*io);
  Deck().SetRandom(std::make_unique<FixedRandom>(0));
}

// Looked up on each call, so it follows a replaced driver; a board must have been built, because
// the result is dereferenced unchecked.
SPIGamePlayManagerUI& SPIScreenTest::UI() const { return *Engine().findComponent<SPIGamePlayManagerUI>(); }

eng::Vec2 SPIScreenTest::PressPoint(const eng::SceneObject& obj) const {
  const eng::Rect rect = obj.worldRect();
  // Aims just inside the edge instead of at the centre, which the next card of a column can cover.
  return {rect.center().x, rect.max().y - 0.08f};
}

void SPIScreenTest::Tap(const eng::SceneObject& obj) {
  driver->tapScreen(Engine().view().worldToScreen(PressPoint(obj)));
}

void SPIScreenTest::DragTo(const eng::SceneObject& obj, eng::Vec2 worldTarget, int steps) {
  driver->dragScreen(Engine().view().worldToScreen(PressPoint(obj)), Engine().view().worldToScreen(worldTarget), steps);
}

void SPIScreenTest::DragOnto(const eng::SceneObject& obj, SPIColumn column) {
  DragTo(obj, UI()._GetParent(column)->worldPosition());
}

void SPIScreenTest::PressStock() {
  const int size = Deck().GetSizeDeck();
  // The image index rises as rows are dealt: 50 cards left give image 0, 10 left give image 4.
  eng::SceneObject* image = UI().GetTransformListDeck(5 - size / 10);
  ASSERT_NE(image, nullptr);
  driver->tap(*image);
}

eng::SceneObject* SPIScreenTest::ObjectOf(const std::string& name, int copy) const {
  const int index = CardIndex(name, copy);
  // Only the columns are searched, so a card in the stock or in a completed run gives null.
  for (int c = 0; c < kSPIColumnCount; ++c)
    for (eng::SceneObject* obj : Model().Column(ColumnAt(c))) {
      const std::optional<SPICard> card = Model().GetCard(obj);
      if (card && card->Index() == index) return obj;
    }
  return nullptr;
}

int SPIScreenTest::CountSound(const std::string& clip) const {
  int count = 0;
  for (const auto& sound : driver->audio().played()) count += sound.clip == clip;
  return count;
}

std::vector<int> SPIScreenTest::ColumnIndices(SPIColumn column) const {
  std::vector<int> indices;
  for (const SPICard& card : Deck().GetCardPlay(column)) indices.push_back(card.Index());
  return indices;
}

std::string SPIScreenTest::FlushedSave() const {
  const auto& strings = store->saved().strings;
  // Reads the flushed strings, not the pending ones; the result is empty until a save has been
  // flushed.
  const auto it = strings.find(io->ParseKey(Key::KEY_SPI_GAME_SAVE));
  return it == strings.end() ? std::string() : it->second;
}

std::string SPIScreenTest::Records() const {
  // The checks run in turn and the first problem found is returned, so later ones are not looked
  // at until it is gone.
  std::string problem = SPIBoardCheck::CheckObjects(Model(), Deck(), Data());
  if (problem.empty()) problem = SPIBoardCheck::Check(Deck(), Data());
  if (problem.empty()) problem = SPIBoardCheck::CheckStored(Data(), FlushedSave());
  return problem;
}

}  // namespace VOK::SPIDER::test
