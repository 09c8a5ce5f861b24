/*
 * Runs the Spider data layer against preferences held in memory and the project's real data
 * folder. The fixture installs the settings and files, then builds an IOManager and an instance
 * scope on top of it; the tests reach the data and deck managers through that scope. A restart
 * rebuilds both over the same store, which shows what was really saved. The remaining tests cover
 * the saved-game text, the scoring and the order in which cards leave the stock.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/ports/Random.h"
#include "shell/GameConfig.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIInstanceScope.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"

// The Spider data layer: stored values, the saved-game text, the score rules and the boards the
// deck manager builds.
namespace VOK::SPIDER::test {
namespace {

using Key = GameConfig::KEY_GAME_PLAY_SPIDER;

// Start must run before Data or Deck, as both go through the scope it creates.
class SPIDataTest : public ::testing::Test {
 protected:
  SPIDataTest() {
    const std::string dataFolder = std::string(CARDOLIA_SOURCE_DIR) + "/data";
    eng::ScopedLogCapture quiet;
    CORE::AppSettings::Install(CORE::AppSettings::Load(dataFolder + "/settings.json"));
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(dataFolder, "user-data"));
  }
  // The scope goes first, while the files and settings it was built with are still installed.
  // Default ones then replace them for the tests that follow.
  ~SPIDataTest() override {
    scope.reset();
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>("data", "user-data"));
    CORE::AppSettings::Install(CORE::AppSettings());
  }
  void Start() {
    // The scope was built on the current IOManager, so it has to go before that manager is
    // replaced.
    scope.reset();
    io = std::make_unique<CORE::IOManager>();
    scope = std::make_unique<SPIInstanceScope>(*io);
  }
  void Restart() {
    scope.reset();
    // Dropping what was not saved between the two scopes means the new one can find a value only
    // if the old one had saved it.
    store->dropUnsaved();
    Start();
  }
  SPIDataManager& Data() { return scope->Data(); }
  SPIDeckManager& Deck() { return scope->Deck(); }

  std::shared_ptr<eng::MemoryPreferenceStore> store = eng::Platform::useMemoryPrefs();
  std::unique_ptr<CORE::IOManager> io;
  std::unique_ptr<SPIInstanceScope> scope;
};

// The defaults have to be stored, not just returned by the getters, so the keys are looked up
// after a start on an empty store.
TEST_F(SPIDataTest, FirstRunWritesEveryKeyWithItsDefault) {
  Start();
  EXPECT_EQ(Data().GetIndexDeckCanWin(), -1);
  EXPECT_FALSE(Data().IsSaved());
  EXPECT_FALSE(Data().GetAutoPlay());
  EXPECT_EQ(Data().TypePlaying(), SPIType::SPIOneSuit);
  for (const char* key : {Key::KEY_SPI_GAME_SAVE, Key::KEY_SPI_GAME_SCORE, Key::KEY_SPI_GAME_HIGH_SCORE_ONE_SUIT,
                          Key::KEY_SPI_GAME_HIGH_SCORE_TWO_SUIT, Key::KEY_SPI_GAME_HIGH_SCORE_FOUR_SUIT,
                          Key::KEY_SPI_GAME_IS_SAVED, Key::KEY_SPI_TYPE_PLAYING, Key::KEY_SPI_RATING_APP,
                          Key::KEY_SPI_WIN_COUNT, Key::KEY_SPI_CARD_BACK_INDEX, Key::KEY_SPI_FIRST_TIME_TO_PLAY,
                          Key::KEY_SPI_AUTO_PLAY, Key::KEY_SPI_INDEX_DECK_CAN_WIN})
    EXPECT_TRUE(store->saved().strings.count(io->ParseKey(key)) || io->HasKey(key)) << key;
  EXPECT_EQ(io->GetString(Key::KEY_SPI_GAME_SCORE), "{\"playingToComplete\":0,\"flip\":0,\"time\":0,\"undo\":0,\"hint\":0}");
}

// The text is compared in pieces because the card flags make it long. Column 10 holds the one
// played card, so its list closes the column array right before flipCard; the flags open with
// false as only card 7 is face up. The text must hold no spaces.
TEST_F(SPIDataTest, SavedGameTextHasTheMembersInOrderAndReadsBack) {
  SPIGameSave save;
  save.indexCardInDeck = {5, 6};
  save.indexCardInComplete = {12};
  save.indexCardInPlaying[9].lIndex = {7};
  save.flipCard[7] = true;
  save.step = 3;
  save.time = 61;
  const std::string text = save.ToJson();
  EXPECT_EQ(text.rfind("{\"indexCardInDeck\":[5,6],\"indexCardInComplete\":[12],\"indexCardInPlaying\":[{\"lIndex\":[]},", 0), 0u)
      << text;
  EXPECT_NE(text.find("{\"lIndex\":[7]}],\"flipCard\":[false,"), std::string::npos);
  EXPECT_NE(text.find("],\"step\":3,\"time\":61,\"score\":0}"), std::string::npos);
  EXPECT_EQ(text.find(' '), std::string::npos);
  std::string error;
  EXPECT_EQ(SPIGameSave::FromJson(text, error), save) << error;
}

// Minutes do not roll over into hours, so 6000 seconds read 100:00.
TEST_F(SPIDataTest, TimeTextAndFinalScore) {
  for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
           {0, "00:00"}, {9, "00:09"}, {59, "00:59"}, {60, "01:00"}, {599, "09:59"}, {600, "10:00"}, {6000, "100:00"}})
    EXPECT_EQ(SPIDataManager::FormatTime(static_cast<std::uint64_t>(seconds)), text) << seconds;
  Start();
  // The total is the score, plus a quarter of it cut toward zero, plus a time bonus. Two runs, a
  // flip and 100 seconds give 1040 + 150 - 100 = 1090, a quarter of which is 272. The bonus fits
  // 15000 less 25 a second, here 12500; at 601 seconds that would be below zero and nothing is
  // added. A score of -7 gives a quarter of -1.
  struct Case {
    int completions, flips, seconds, expected;
  };
  // One suit: 520 a run, 150 a flip, -1 a second.
  for (const Case& c : {Case{2, 1, 100, 1090 + 272 + 12500}, Case{2, 1, 601, 589 + 147}, Case{0, 0, 7, -7 - 1 + 14825}}) {
    // The cases share one data manager, so points left from the case before would add up.
    Data().ResetScore();
    for (int i = 0; i < c.completions; ++i) Data().AddScore(SPITypeScore::PlayingToComplete);
    for (int i = 0; i < c.flips; ++i) Data().AddScore(SPITypeScore::Flip);
    for (int i = 0; i < c.seconds; ++i) Data().SubScore(SPITypeScore::Time);
    EXPECT_EQ(Data().GetTotalScorePlusBonus(), c.expected) << c.completions << " " << c.flips << " " << c.seconds;
  }
}

TEST_F(SPIDataTest, PointsFollowTheSuitCount) {
  Start();
  const std::vector<std::pair<SPIType, std::pair<int, int>>> cases = {
      {SPIType::SPIOneSuit, {520, 50}}, {SPIType::SPITwoSuit, {780, 100}}, {SPIType::SPIFourSuit, {1040, 150}}};
  for (const auto& [type, points] : cases) {
    // The points depend on the suit count being played, so it is set before scoring.
    Data().SetTypePlaying(type);
    Data().ResetScore();
    Data().AddScore(SPITypeScore::PlayingToComplete);
    Data().SubScore(SPITypeScore::Hint);
    // Time can only cost points: adding it leaves the time score at 0.
    Data().AddScore(SPITypeScore::Time);
    EXPECT_EQ(Data().GetScore().playingToComplete, points.first);
    EXPECT_EQ(Data().GetScore().hint, -points.second);
    EXPECT_EQ(Data().GetScore().time, 0);
  }
}

// A lower score does not replace the stored one, so 800 after 900 changes nothing. High scores are
// kept per suit count, and the call without an argument reads the one being played.
TEST_F(SPIDataTest, SuitCountAndHighScoresSurviveARestart) {
  Start();
  Data().SetTypePlaying(SPIType::SPIFourSuit);
  Data().SetHighScore(900);
  Data().SetHighScore(900);
  Data().SetHighScore(800);
  Restart();
  EXPECT_EQ(Data().TypePlaying(), SPIType::SPIFourSuit);
  EXPECT_EQ(Data().GetHighScore(), 900);
  EXPECT_EQ(Data().GetHighScore(SPIType::SPIOneSuit), 0);
}

// Choosing another game must leave the replay pending. Choosing Spider clears the replay flag and
// the saved flag together.
TEST_F(SPIDataTest, ChoosingSpiderInTheMenuDropsAPendingReplay) {
  Start();
  Data().SetAutoPlay(true);
  Data().SetSaved(true);
  Data().OnGameChosen(Game::SOLITAIRE);
  EXPECT_TRUE(Data().GetAutoPlay());
  Data().OnGameChosen(Game::SPIDER);
  EXPECT_FALSE(Data().GetAutoPlay());
  EXPECT_FALSE(Data().IsSaved());
}

// Each row the stock deals reaches the columns in the order the rules board deals it: the rows of
// the board lists and of the rules board agree to the last row.
TEST_F(SPIDataTest, StockRowsReachTheColumnsInTheRulesBoardOrder) {
  Start();
  ASSERT_FALSE(Deck().Library().DeckD1().empty());
  Deck().NewGame(SPIType::SPIOneSuit);
  // The rules board is a separate object that deals in step with the manager's lists, so the two
  // can be compared after each row.
  SPIDeck board = Deck().Board();
  ASSERT_EQ(Deck().GetSizeDeck(), 50);
  for (int row = 0; row < 5; ++row) {
    // The row is copied out before RemoveCardDeck takes those ten cards from the front of the
    // stock.
    const std::vector<SPICard> cards = *Deck().GetCardDeck();
    ASSERT_TRUE(board.Move(SPIPileName::Stock, SPIPileName::Stock)) << "row " << row;
    Deck().RemoveCardDeck(0, 10);
    for (int c = 0; c < 10; ++c) {
      Deck().AddCardPlay(ColumnAt(c), cards[static_cast<std::size_t>(c)]);
      // The cast relies on the ten tableau names having the values 0 to 9.
      EXPECT_EQ(board.Pile(static_cast<SPIPileName>(c)), Deck().GetCardPlay(ColumnAt(c))) << "row " << row << " column " << c;
    }
  }
  EXPECT_EQ(Deck().GetSizeDeck(), 0);
}

TEST_F(SPIDataTest, ResetDeckRebuildsTheStoredLibraryDeal) {
  Start();
  Deck().NewGame(SPIType::SPIOneSuit);
  const auto columns = Deck().GetCardPlay();
  const auto stock = Deck().GetAllCardDeck();
  const int index = Data().GetIndexDeckCanWin();
  // An index of 0 or more means the deal came from the library, which is what lets ResetDeck lay
  // it out again. A negative one would leave nothing to rebuild from.
  ASSERT_GE(index, 0);
  Deck().ResetDeck();
  EXPECT_EQ(Data().GetIndexDeckCanWin(), index);
  EXPECT_EQ(Deck().GetCardPlay(), columns);
  EXPECT_EQ(Deck().GetAllCardDeck(), stock);
  EXPECT_GT(Deck().GetStep(), 0);
}

}  // namespace
}  // namespace VOK::SPIDER::test
