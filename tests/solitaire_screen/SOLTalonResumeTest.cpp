#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/ScopedLogCapture.h"
#include "shell/GameConfig.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

using Key = GameConfig::KEY_GAME_PLAY_SOLITAIRE;

class SOLTalonResumeTest : public SOLFeatureTest {
 protected:
  // A board with an ace of hearts to play and a full stock.
  void OpenBoard(SOLRules rules) {
    Layout layout;
    layout.columns[0] = {"KS"};
    layout.columns[1] = {"QH"};
    layout.rules = rules;
    MakeSaved(layout);
    Launch(rules);
    Settle();
  }
  // The talon as shown: how many are turned and the fanned cards, top first.
  std::vector<std::string> Fan() const {
    std::vector<std::string> names;
    for (const eng::SceneObject* card : DeckUI().GetListCardAppear()) names.push_back(card->name());
    return names;
  }
};

// Stock presses, a talon card played, a press taken back: the next run shows the same talon.
struct TalonCase {
  const char* name;
  SOLRules rules;
  int presses;
  bool playTop;
  bool undoLast;
};

class SOLTalonKeptTest : public SOLTalonResumeTest, public ::testing::WithParamInterface<TalonCase> {};

TEST_P(SOLTalonKeptTest, AResumedGameFindsItsTalonAsItWasLeft) {
  const TalonCase& c = GetParam();
  OpenBoard(c.rules);
  for (int i = 0; i < c.presses; ++i) {
    PressStock();
    Settle(0.4);
  }
  if (c.playTop && Talon()) {
    DragOnto(*Talon(), *Top(SOLColumnStay::One));
    Settle(0.6);
  }
  if (c.undoLast) PressUndo();
  const int turned = DeckUI().GetCardCount();
  const std::vector<std::string> fan = Fan();
  const std::string save = FlushedSave();
  ASSERT_GT(turned, 0) << c.name;
  eng::ScopedLogCapture log;
  Relaunch();
  Settle();
  EXPECT_EQ(DeckUI().GetCardCount(), turned) << c.name;
  EXPECT_EQ(Fan(), fan) << c.name;
  ASSERT_NE(Talon(), nullptr) << c.name;
  EXPECT_EQ(Talon()->name(), fan.front()) << c.name << ": the top card takes input";
  EXPECT_TRUE(Talon()->activeInHierarchy());
  EXPECT_EQ(Records(), "") << c.name;
  EXPECT_FALSE(log.contains("does not match")) << c.name;
  // The saved game's record is written as before: the same fields, the talon kept elsewhere.
  nlohmann::json before = nlohmann::json::parse(save), after = nlohmann::json::parse(FlushedSave());
  std::vector<std::string> keysBefore, keysAfter;
  for (auto it = before.begin(); it != before.end(); ++it) keysBefore.push_back(it.key());
  for (auto it = after.begin(); it != after.end(); ++it) keysAfter.push_back(it.key());
  EXPECT_EQ(keysAfter, keysBefore);
  before.erase("TimePlay");  // the clock runs on
  after.erase("TimePlay");
  EXPECT_EQ(after, before) << c.name << ": resuming changes nothing else in the record";
}

INSTANTIATE_TEST_SUITE_P(Talons, SOLTalonKeptTest,
                         ::testing::Values(TalonCase{"DrawOneThreePresses", SOLRules::OneCard, 3, false, false},
                                           TalonCase{"DrawOneTopPlayed", SOLRules::OneCard, 5, true, false},
                                           TalonCase{"DrawOnePressTakenBack", SOLRules::OneCard, 4, false, true},
                                           TalonCase{"DrawThreeTwoPresses", SOLRules::ThreeCard, 2, false, false},
                                           TalonCase{"DrawThreeTopPlayed", SOLRules::ThreeCard, 3, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stored talon that cannot be read or does not match the stock: every card starts in the
// stock, with a log line, and the game plays on.
struct BadTalonCase {
  const char* name;
  const char* stored;  // "@first2" stands for the first two stock cards in the wrong order
};

class SOLBadTalonTest : public SOLTalonResumeTest, public ::testing::WithParamInterface<BadTalonCase> {};

TEST_P(SOLBadTalonTest, AnUnusableStoredTalonLeavesEveryCardInTheStock) {
  const BadTalonCase& c = GetParam();
  OpenBoard(SOLRules::OneCard);
  std::string stored = c.stored;
  if (stored == "@first2") {
    const auto& deck = Deck().GetListCardInDeck();
    stored = nlohmann::json::array({deck[1].Index(), deck[0].Index()}).dump();
  }
  EndProcess();
  io->Set(Key::KEY_SOL_TALON_TURNED, stored, true);
  eng::ScopedLogCapture log;
  OpenScreen(720, 1280);
  Settle();
  EXPECT_TRUE(log.contains("does not match the stock")) << c.name;
  EXPECT_EQ(DeckUI().GetCardCount(), 0) << c.name;
  EXPECT_TRUE(Fan().empty()) << c.name;
  EXPECT_EQ(Records(), "") << c.name;
  PressStock();
  Settle(0.4);
  EXPECT_EQ(DeckUI().GetCardCount(), 1) << c.name << ": the stock plays on";
}

INSTANTIATE_TEST_SUITE_P(Stored, SOLBadTalonTest,
                         ::testing::Values(BadTalonCase{"NotJson", "{[oops"}, BadTalonCase{"NotAList", "{\"n\":3}"},
                                           BadTalonCase{"NotNumbers", "[\"AS\",\"2S\"]"},
                                           BadTalonCase{"MoreThanTheStock", "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51]"},
                                           BadTalonCase{"WrongOrder", "@first2"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VOK::SOLITAIRE::test
