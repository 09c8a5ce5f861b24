/*
 * Exercises the solitaire data manager against a key store, comparing what it holds in memory with
 * what has been flushed. A test changes the manager through data, reads the result back from it,
 * and asks Flushed or FlushedInt what reached the store. Restart makes the manager load the stored
 * values again, so several tests plant a value through io and then restart. Tables of cases share
 * one store, so a round first resets or overwrites what the former round left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/ScopedLogCapture.h"
#include "shell/DataGameManager.h"
#include "tests/solitaire_play/SOLPlayFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

using Stay = SOLColumnStay;
using Pos = SOLCompletePosition;

// SetUp starts the manager, so a test body finds data ready and the store filled with first-run
// values, which the first test checks.
class SOLDataManagerTest : public SOLPlayTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(SOLDataManagerTest, FirstRunStoresEveryKeyWithItsFirstRunValue) {
  const struct Case {
    const char* key;
    int value;
  } cases[] = {
      {Key::KEY_SOL_GAME_SAVED, 0},         {Key::KEY_SOL_FIRST_TIME_TO_PLAY, 1},
      {Key::KEY_SOL_HIGH_SCORE_ONE_CARD, 0}, {Key::KEY_SOL_HIGH_SCORE_THREE_CARD, 0},
      {Key::KEY_SOL_RATING_APP, 0},         {Key::KEY_SOL_WIN_COUNT, 0},
      {Key::KEY_SOL_BACK_GROUND_INDEX, 0},  {Key::KEY_SOL_CARD_BACK_INDEX, 0},
      {Key::KEY_SOL_RATE_POPUP_SHOW_COUNT, 0}, {Key::KEY_SOL_INDEX_DECK_CAN_WIN, 0},
      {Key::KEY_SOL_AUTO_PLAY, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FlushedInt(c.key), c.value) << c.key;
  EXPECT_EQ(Flushed(), GameSave().ToJson());
  EXPECT_EQ(data->RulesPlaying(), SOLRules::OneCard);
}

TEST_F(SOLDataManagerTest, StoredValuesAreReadBackNotReset) {
  data->SetCardBack(2);
  data->IncreaseWinCount();
  data->SetAutoPlay(true);
  Restart();
  EXPECT_EQ(data->GetCardBack(), 2);
  EXPECT_EQ(data->GetWinCount(), 1);
  EXPECT_TRUE(data->GetAutoPlay());
}

TEST_F(SOLDataManagerTest, PlayTimeText) {
  // Minutes are not carried into hours: 3725 seconds is 62 * 60 + 5 and reads 62:05. Both parts
  // are padded to two digits.
  const struct Case {
    std::uint64_t seconds;
    const char* text;
  } cases[] = {{0, "00:00"}, {5, "00:05"}, {65, "01:05"}, {599, "09:59"}, {600, "10:00"}, {3725, "62:05"}};
  for (const Case& c : cases) {
    GameSave save;
    save.TimePlay = c.seconds;
    io->Set(Key::KEY_SOL_DATA_GAME_SAVE, save.ToJson(), true);
    Restart();
    EXPECT_EQ(data->GetTimeCount(), c.text) << c.seconds;
    EXPECT_EQ(data->GetTimeCount(0), c.seconds);
  }
}

TEST_F(SOLDataManagerTest, EveryTenthSecondCostsTwoPoints) {
  data->AddScore(5);
  // One call is one second. The tenth takes the score from 5 to 3; the next twenty cross two more
  // tens, 3 - 2 - 2 = -1, so the score may fall below zero.
  for (int s = 0; s < 10; ++s) data->IncreaseTimeCount();
  EXPECT_EQ(data->GetTimeCount(0), 10u);
  EXPECT_EQ(data->GetTimeCount(), "00:10");
  EXPECT_EQ(data->GetScore(), 3);
  for (int s = 0; s < 20; ++s) data->IncreaseTimeCount();
  EXPECT_EQ(data->GetScore(), -1);
}

TEST_F(SOLDataManagerTest, OperationsThatWriteAndOperationsThatDoNot) {
  const struct Case {
    const char* name;
    std::function<void(SOLDataManager&)> op;
    // Tells whether the operation itself leaves the flushed record equal to the one in memory;
    // where it is false, the change waits in memory for a later write.
    bool writes;
  } cases[] = {
      {"AddCardToGameSave(stay, int)", [](SOLDataManager& d) { d.AddCardToGameSave(Stay::Two, 4); }, true},
      {"AddCardToGameSave(stay, list)", [](SOLDataManager& d) { d.AddCardToGameSave(Stay::Two, {4, 5}); }, false},
      {"AddCardToGameSave(position, int)", [](SOLDataManager& d) { d.AddCardToGameSave(Pos::Heart, 4); }, true},
      {"AddCardDeckToGameSave", [](SOLDataManager& d) { d.AddCardDeckToGameSave(std::vector<int>{9}); }, true},
      {"RemoveCardGameSave(stay, int)", [](SOLDataManager& d) { d.RemoveCardGameSave(Stay::One, 1); }, false},
      {"RemoveCardGameSave(stay, list)", [](SOLDataManager& d) { d.RemoveCardGameSave(Stay::One, {1, 2}); }, false},
      {"RemoveCardGameSave(position, int)", [](SOLDataManager& d) { d.RemoveCardGameSave(Pos::Club, 3); }, false},
      {"RemoveCardDeckGameSave", [](SOLDataManager& d) { d.RemoveCardDeckGameSave(20); }, true},
      {"InsertCardDeckGameSave", [](SOLDataManager& d) { d.InsertCardDeckGameSave(0, 30); }, false},
      {"SetRulesGameSave", [](SOLDataManager& d) { d.SetRulesGameSave(SOLRules::ThreeCard); }, true},
      {"SetCardFlip", [](SOLDataManager& d) { d.SetCardFlip(8, true); }, true},
      {"IncreaseStepCount", [](SOLDataManager& d) { d.IncreaseStepCount(); }, true},
      {"IncreaseTimeCount", [](SOLDataManager& d) { d.IncreaseTimeCount(); }, true},
      {"IncreaseDeckPass", [](SOLDataManager& d) { d.IncreaseDeckPass(); }, true},
      {"DecreaseDeckPass", [](SOLDataManager& d) { d.DecreaseDeckPass(); }, true},
      {"AddScore", [](SOLDataManager& d) { d.AddScore(10); }, false},
      {"SubScore", [](SOLDataManager& d) { d.SubScore(10); }, false},
      {"ResetGameSave", [](SOLDataManager& d) { d.ResetGameSave(); }, true},
  };
  for (const Case& c : cases) {
    data->NewGame();
    // The list form does not write, but the two calls after it do and store the whole record, so
    // memory and store agree before the operation runs.
    data->AddCardToGameSave(Stay::One, {0, 1, 2});
    data->AddCardToGameSave(Pos::Club, 3);
    data->AddCardDeckToGameSave(std::vector<int>{20, 21});
    const std::string before = data->GetGameSaveRecord().ToJson();
    ASSERT_EQ(Flushed(), before);
    c.op(*data);
    // An operation that changed nothing would leave store and memory equal and look like a write.
    // DecreaseDeckPass and SubScore start from 0 here, so neither may stop at zero.
    EXPECT_NE(data->GetGameSaveRecord().ToJson(), before) << c.name << " changes nothing";
    EXPECT_EQ(Flushed() == data->GetGameSaveRecord().ToJson(), c.writes) << c.name;
  }
}

TEST_F(SOLDataManagerTest, ChangesMoveOneCardBetweenPlacesAndWrite) {
  using Save = GameSave;
  // For moves into the deck area the middle number is the insert position and the last the card:
  // (One, 1, 2) takes card 2 and turns {20, 21} into {20, 2, 21}. Moves to a column or foundation
  // append at the end, and a run keeps its order.
  const struct Case {
    const char* name;
    std::function<void(SOLDataManager&)> op;
    // The accessors return references into the record. The lambdas say auto& for that reason: a
    // plain lambda would return a copy, and std::function would hand back a reference to a
    // temporary.
    std::function<const std::vector<int>&(const Save&)> from, to;
    std::vector<int> fromAfter, toAfter;
  } cases[] = {
      {"column to deck area at 1", [](SOLDataManager& d) { d.ChangeAreaGameSave(Stay::One, 1, 2); },
       [](const Save& s) -> auto& { return s.CardPlaying[0].lIndex; }, [](const Save& s) -> auto& { return s.CardInDeck; },
       {0, 1}, {20, 2, 21}},
      {"foundation to deck area at 0", [](SOLDataManager& d) { d.ChangAreaGameSave(Pos::Club, 0, 3); },
       [](const Save& s) -> auto& { return s.CardComplete[1].lIndex; }, [](const Save& s) -> auto& { return s.CardInDeck; },
       {}, {3, 20, 21}},
      {"column to foundation", [](SOLDataManager& d) { d.ChaneAreaGameSave(Stay::One, Pos::Heart, 2); },
       [](const Save& s) -> auto& { return s.CardPlaying[0].lIndex; }, [](const Save& s) -> auto& { return s.CardComplete[3].lIndex; },
       {0, 1}, {2}},
      {"foundation to column", [](SOLDataManager& d) { d.ChangeAreaGameSave(Pos::Club, Stay::Seven, 3); },
       [](const Save& s) -> auto& { return s.CardComplete[1].lIndex; }, [](const Save& s) -> auto& { return s.CardPlaying[6].lIndex; },
       {}, {3}},
      {"foundation to foundation", [](SOLDataManager& d) { d.ChangeAreaGameSave(Pos::Club, Pos::Spade, 3); },
       [](const Save& s) -> auto& { return s.CardComplete[1].lIndex; }, [](const Save& s) -> auto& { return s.CardComplete[0].lIndex; },
       {}, {3}},
      {"column to column", [](SOLDataManager& d) { d.ChangeAreaGameSave(Stay::One, Stay::Three, 2); },
       [](const Save& s) -> auto& { return s.CardPlaying[0].lIndex; }, [](const Save& s) -> auto& { return s.CardPlaying[2].lIndex; },
       {0, 1}, {2}},
      {"column to column, a run", [](SOLDataManager& d) { d.ChangeAreaGameSave(Stay::One, Stay::Three, std::vector<int>{1, 2}); },
       [](const Save& s) -> auto& { return s.CardPlaying[0].lIndex; }, [](const Save& s) -> auto& { return s.CardPlaying[2].lIndex; },
       {0}, {1, 2}},
      {"deck area to column", [](SOLDataManager& d) { d.ChangeAreaGameSave(Stay::One, 21); },
       [](const Save& s) -> auto& { return s.CardInDeck; }, [](const Save& s) -> auto& { return s.CardPlaying[0].lIndex; },
       {20}, {0, 1, 2, 21}},
      {"deck area to foundation", [](SOLDataManager& d) { d.ChangeAreaGameSave(Pos::Club, 20); },
       [](const Save& s) -> auto& { return s.CardInDeck; }, [](const Save& s) -> auto& { return s.CardComplete[1].lIndex; },
       {21}, {3, 20}},
  };
  for (const Case& c : cases) {
    data->NewGame();
    data->AddCardToGameSave(Stay::One, {0, 1, 2});
    data->AddCardToGameSave(Pos::Club, 3);
    data->AddCardDeckToGameSave(std::vector<int>{20, 21});
    c.op(*data);
    EXPECT_EQ(c.from(data->GetGameSaveRecord()), c.fromAfter) << c.name;
    EXPECT_EQ(c.to(data->GetGameSaveRecord()), c.toAfter) << c.name;
    // A move changes two places, so the last write has to come after both; one made between
    // removal and adding would store a game lacking the card.
    EXPECT_EQ(Flushed(), data->GetGameSaveRecord().ToJson()) << c.name;
  }
}

TEST_F(SOLDataManagerTest, ChangeOfACardThatIsNotThereKeepsTheRecord) {
  data->AddCardToGameSave(Stay::One, 7);
  const GameSave before = data->GetGameSaveRecord();
  eng::ScopedLogCapture log;
  // Card 7 already lies in column One, so adding it without first finding it in Two would make it
  // occur twice.
  data->ChangeAreaGameSave(Stay::Two, Stay::One, 7);
  data->ChaneAreaGameSave(Stay::Two, Pos::Spade, 7);
  // Card 7 could move but 8 could not; the run is taken whole or not at all, so 7 stays where it
  // is.
  data->ChangeAreaGameSave(Stay::One, Stay::Two, std::vector<int>{7, 8});
  EXPECT_EQ(data->GetGameSaveRecord(), before);
  EXPECT_TRUE(log.contains("card 7 is not where the move starts"));
  EXPECT_TRUE(log.contains("card 8 is not where the move starts"));
}

TEST_F(SOLDataManagerTest, SecondDeckAreaIsAppendedWithTheWarning) {
  data->AddCardDeckToGameSave(std::vector<int>{1});
  // The capture begins after the first add, so the single expected line belongs to the second,
  // which still appends its card rather than replacing the first.
  eng::ScopedLogCapture log;
  data->AddCardDeckToGameSave(std::vector<CORE::Card>{CORE::Card(2)});
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Chắc sắp lỗi rồi"});
  EXPECT_EQ(data->GetGameSaveRecord().CardInDeck, (std::vector<int>{1, 2}));
}

TEST_F(SOLDataManagerTest, ResetKeepsTheCountsAndNewGameClearsThem) {
  data->AddCardToGameSave(Stay::Four, 9);
  data->SetCardFlip(9, true);
  data->SetRulesGameSave(SOLRules::ThreeCard);
  data->IncreaseStepCount();
  data->AddScore(40);
  data->ResetGameSave();
  // ResetGameSave empties the cards and flips but leaves the draw rule, step count and score as
  // they were, whereas NewGame below brings back the default record and also clears the separate
  // game-saved flag.
  GameSave expected;
  expected.RulesPlaying = 1;
  expected.Step = 1;
  expected.Score = 40;
  EXPECT_EQ(data->GetGameSaveRecord(), expected);
  data->SetGameSaved(true);
  data->NewGame();
  EXPECT_EQ(data->GetGameSaveRecord(), GameSave());
  EXPECT_FALSE(data->GetGameSaved());
  EXPECT_EQ(Flushed(), GameSave().ToJson());
}

TEST_F(SOLDataManagerTest, RecordReadsAsCards) {
  data->AddCardToGameSave(Stay::Seven, 5);
  data->AddCardToGameSave(Pos::Diamond, 6);
  data->AddCardDeckToGameSave(std::vector<int>{7, 8});
  // Piles are indexed from 0, so column Seven is [6] and Diamond is [2]. The deck area is one flat
  // list read through GetDeckGameSave; GetGameSave returns nothing for SOLArea::Deck even while 7
  // and 8 lie there.
  EXPECT_EQ(data->GetGameSave(SOLArea::Playing)[6], std::vector<CORE::Card>{CORE::Card(5)});
  EXPECT_EQ(data->GetGameSave(SOLArea::Complete)[2], std::vector<CORE::Card>{CORE::Card(6)});
  EXPECT_EQ(data->GetGameSave(SOLArea::Playing).size(), 7u);
  EXPECT_EQ(data->GetGameSave(SOLArea::Complete).size(), 4u);
  EXPECT_TRUE(data->GetGameSave(SOLArea::Deck).empty());
  EXPECT_EQ(data->GetDeckGameSave(), (std::vector<CORE::Card>{CORE::Card(7), CORE::Card(8)}));
}

TEST_F(SOLDataManagerTest, DrawRuleOfTheRecord) {
  // Stored values other than 0 and 1 are not refused: 7 and -2 read as three cards too.
  const struct Case {
    int stored;
    SOLRules rules;
  } cases[] = {{0, SOLRules::OneCard}, {1, SOLRules::ThreeCard}, {7, SOLRules::ThreeCard}, {-2, SOLRules::ThreeCard}};
  for (const Case& c : cases) {
    GameSave save;
    save.RulesPlaying = c.stored;
    io->Set(Key::KEY_SOL_DATA_GAME_SAVE, save.ToJson(), true);
    Restart();
    EXPECT_EQ(data->RulesPlaying(), c.rules) << c.stored;
    EXPECT_EQ(data->GetRulesGameSave(), c.rules) << c.stored;
    EXPECT_EQ(data->GetRulesPlaying(), c.rules);
    EXPECT_EQ(data->GetRulesPlaying(0), SOLRules::OneCard);
  }
}

TEST_F(SOLDataManagerTest, HighScoreIsStoredOnlyWhenBetterAndThenSubmitted) {
  // A score has to beat the stored one: 250 against 250 is neither stored nor submitted, and -20
  // does not replace 0. The rule picks the key, and the rule value 3 matches neither, so its 500
  // is dropped.
  const struct Case {
    SOLRules rules;
    int stored, score;
    int expectedOne, expectedThree;
    bool submitted;
  } cases[] = {
      {SOLRules::OneCard, 100, 250, 250, 0, true},
      {SOLRules::OneCard, 300, 250, 300, 0, false},
      {SOLRules::OneCard, 250, 250, 250, 0, false},
      {SOLRules::ThreeCard, 100, 900, 0, 900, true},
      {SOLRules::ThreeCard, 0, -20, 0, 0, false},
      {static_cast<SOLRules>(3), 0, 500, 0, 0, false},
  };
  for (const Case& c : cases) {
    io->Set(Key::KEY_SOL_HIGH_SCORE_ONE_CARD, c.rules == SOLRules::OneCard ? c.stored : 0);
    io->Set(Key::KEY_SOL_HIGH_SCORE_THREE_CARD, c.rules == SOLRules::ThreeCard ? c.stored : 0);
    std::vector<Game> submitted;
    // The lambda refers to locals of this round, so a round installs its own before SetHighScore
    // can call it. It looks at the store from inside the call: in the first row 250 must already
    // have replaced 100.
    data->SetScoreSubmitter([&](Game game) {
      submitted.push_back(game);
      EXPECT_EQ(FlushedInt(Key::KEY_SOL_HIGH_SCORE_ONE_CARD), c.expectedOne) << "submitted before the flush";
    });
    data->NewGame();
    data->SetRulesPlaying(c.rules);
    data->AddScore(c.score);
    data->SetHighScore();
    EXPECT_EQ(FlushedInt(Key::KEY_SOL_HIGH_SCORE_ONE_CARD), c.expectedOne) << c.score;
    EXPECT_EQ(FlushedInt(Key::KEY_SOL_HIGH_SCORE_THREE_CARD), c.expectedThree) << c.score;
    EXPECT_EQ(data->GetHighScore(), c.rules == SOLRules::ThreeCard ? c.expectedThree
                                    : c.rules == SOLRules::OneCard ? c.expectedOne : 0);
    EXPECT_EQ(submitted, c.submitted ? std::vector<Game>{Game::SOLITAIRE} : std::vector<Game>{}) << c.score;
  }
  EXPECT_EQ(data->GetHighScore(static_cast<SOLRules>(-1)), 0);
}

TEST_F(SOLDataManagerTest, HighScoreWithoutASubmitterStillStores) {
  // No submitter has been set in this test, so SetHighScore must manage without one and still
  // flush 70.
  data->AddScore(70);
  data->SetHighScore();
  EXPECT_EQ(FlushedInt(Key::KEY_SOL_HIGH_SCORE_ONE_CARD), 70);
}

TEST_F(SOLDataManagerTest, WinCountCountsAndResets) {
  for (int i = 0; i < 3; ++i) data->IncreaseWinCount();
  EXPECT_EQ(FlushedInt(Key::KEY_SOL_WIN_COUNT), 3);
  // Passing true clears the count rather than adding one, so it goes from 3 to 0.
  data->IncreaseWinCount(true);
  EXPECT_EQ(data->GetWinCount(), 0);
  EXPECT_EQ(FlushedInt(Key::KEY_SOL_WIN_COUNT), 0);
}

TEST_F(SOLDataManagerTest, RatingIsDoneAfterThreeShowsOrWhenRated) {
  // GetRating is true once the app is rated or from the third show on, so four shows without a
  // rating still count as done.
  const struct Case {
    int shows;
    bool rated, expected;
  } cases[] = {{0, false, false}, {2, false, false}, {3, false, true}, {4, false, true}, {0, true, true}};
  for (const Case& c : cases) {
    // The count is put back to 0 here and SetRating rewrites the flag below, as both would
    // otherwise carry over from the row before.
    io->Set(Key::KEY_SOL_RATE_POPUP_SHOW_COUNT, 0);
    for (int i = 0; i < c.shows; ++i) data->IncreaseRatePopupShow();
    data->SetRating(c.rated);
    EXPECT_EQ(data->GetRatePopupShow(), c.shows);
    EXPECT_EQ(FlushedInt(Key::KEY_SOL_RATE_POPUP_SHOW_COUNT), c.shows);
    EXPECT_EQ(data->GetRating(), c.expected) << c.shows << " " << c.rated;
  }
}

TEST_F(SOLDataManagerTest, FlagsAndTheirFlushes) {
  data->SetFirstTimeToPlay(false);
  EXPECT_FALSE(data->GetFirstTimeToPlay());
  // This check has to stand before the setters below, since their flush also carries the pending
  // first-time value to the store.
  EXPECT_EQ(FlushedInt(Key::KEY_SOL_FIRST_TIME_TO_PLAY), 1) << "set without flushing";
  data->SetGameSaved(true);
  data->SetAutoPlay(true);
  data->SetIndexDeckCanWin(13);
  for (const char* key : {Key::KEY_SOL_GAME_SAVED, Key::KEY_SOL_AUTO_PLAY}) EXPECT_EQ(FlushedInt(key), 1) << key;
  EXPECT_EQ(FlushedInt(Key::KEY_SOL_FIRST_TIME_TO_PLAY), 0) << "flushed with the next flush";
  EXPECT_EQ(FlushedInt(Key::KEY_SOL_INDEX_DECK_CAN_WIN), 13);
  EXPECT_EQ(data->GetIndexDeckCanWin(), 13);
}

TEST_F(SOLDataManagerTest, BackgroundIsSharedWithTheMenuButTheCardBackIsNot) {
  // Both managers work on the same io. A background set on either side must be seen on the other,
  // so neither may hold on to an old value; the card back stays 0 here while solitaire has 3.
  DataGameManager shell(*io);
  data->SetBackGround(2);
  data->SetCardBack(3);
  EXPECT_EQ(shell.GetBackGround(), 2);
  EXPECT_EQ(shell.GetCardBack(), 0);
  shell.SetBackGround(1);
  EXPECT_EQ(data->GetBackGround(), 1);
  EXPECT_EQ(data->GetCardBack(), 3);
}

TEST_F(SOLDataManagerTest, PlacesAndVectors) {
  for (int i = 0; i < kColumnCount; ++i) EXPECT_EQ(data->GetColumn(i), static_cast<Stay>(i));
  for (int i = 0; i < kCompleteCount; ++i) EXPECT_EQ(data->GetCompletePosition(i), static_cast<Pos>(i));
  eng::ScopedLogCapture log;
  // An index outside the range falls back to the first column or foundation and logs a line, which
  // makes two lines here.
  EXPECT_EQ(data->GetColumn(7), Stay::One);
  EXPECT_EQ(data->GetCompletePosition(-1), Pos::Spade);
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(data->GetDistanceCardPlaying(), eng::Vec3(0, -100, 0));
  EXPECT_EQ(data->GetScaleCardHinting(), eng::Vec3(1.15f, 1.15f, 0));
  EXPECT_EQ(data->GetScaleCardDefault(), eng::Vec3(1, 1, 1));
  EXPECT_FALSE(data->HavePopupOpening);
}

TEST_F(SOLDataManagerTest, OutOfRangePlacesAndCardsAreLoggedAndIgnored) {
  const GameSave before = data->GetGameSaveRecord();
  eng::ScopedLogCapture log;
  data->AddCardToGameSave(static_cast<Stay>(7), 1);
  data->AddCardToGameSave(static_cast<Pos>(4), 1);
  data->SetCardFlip(52, true);
  data->SetCardFlip(-1, true);
  EXPECT_FALSE(data->GetCardFlip(52));
  EXPECT_EQ(data->GetGameSaveRecord(), before);
  // Four refused writes make four lines; reading flip 52 returns false without a line of its own.
  EXPECT_EQ(log.lines().size(), 4u);
}

// A stored saved game that cannot be read is replaced; every other stored value survives.
TEST_F(SOLDataManagerTest, UnreadableSavedGameIsReplacedAndNothingElseIsLost) {
  const std::string good = GameSave().ToJson();
  // The cases fail at different depths: no JSON at all, an object lacking its members, a text
  // without its closing brace, and a well-formed record with card 60, which is past 51. The
  // replace works on a copy, so good stays intact for the comparison below.
  const std::string cases[] = {"not json", "{}", good.substr(0, good.size() - 1),
                               std::string(good).replace(good.find("\"CardInDeck\":[]"), 15, "\"CardInDeck\":[60]")};
  for (const std::string& text : cases) {
    io->Set(Key::KEY_SOL_DATA_GAME_SAVE, text);
    // The flag says a game is saved, which no longer holds once an empty record takes its place,
    // so it must read false after the restart.
    io->Set(Key::KEY_SOL_GAME_SAVED, true);
    io->Set(Key::KEY_SOL_HIGH_SCORE_ONE_CARD, 1200);
    io->Set(Key::KEY_SOL_HIGH_SCORE_THREE_CARD, 1500);
    io->Set(Key::KEY_SOL_WIN_COUNT, 4);
    io->Set(Key::KEY_SOL_CARD_BACK_INDEX, 2);
    io->Set(Key::KEY_SOL_BACK_GROUND_INDEX, 1);
    io->Set(Key::KEY_SOL_RATE_POPUP_SHOW_COUNT, 1);
    io->Set(Key::KEY_SOL_RATING_APP, true);
    io->Set(Key::KEY_SOL_INDEX_DECK_CAN_WIN, 6);
    io->Set(Key::KEY_SOL_FIRST_TIME_TO_PLAY, false, true);
    eng::ScopedLogCapture log;
    Restart();
    EXPECT_TRUE(log.contains("SOLDataManager: the saved game cannot be read (")) << text;
    EXPECT_EQ(data->GetGameSaveRecord(), GameSave()) << text;
    Restart();  // the replacement was flushed
    EXPECT_EQ(Flushed(), good) << text;
    EXPECT_FALSE(data->GetGameSaved());
    EXPECT_EQ(data->GetHighScore(SOLRules::OneCard), 1200);
    EXPECT_EQ(data->GetHighScore(SOLRules::ThreeCard), 1500);
    EXPECT_EQ(data->GetWinCount(), 4);
    EXPECT_EQ(data->GetCardBack(), 2);
    EXPECT_EQ(data->GetBackGround(), 1);
    EXPECT_EQ(data->GetRatePopupShow(), 1);
    EXPECT_TRUE(data->GetRating());
    EXPECT_EQ(data->GetIndexDeckCanWin(), 6);
    EXPECT_FALSE(data->GetFirstTimeToPlay());
  }
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
