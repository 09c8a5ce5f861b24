/*
 * Checks the sequence rules in SOLLogic and the card set SOLCollection that they work on. One
 * group of tests goes through the run table, which maps a set of ranks to the length of its run;
 * the others feed short named hands to the colour, suit and order checks. The logic and controller
 * objects are singletons shared by all tests, and the fixture initializes the controller before
 * each one.
 */
#include "solitaire/SOLLogic.h"

#include <gtest/gtest.h>

#include <bit>

#include "core/Card.h"
#include "core/Controller.h"
#include "solitaire/SOLController.h"
#include "tests/solitaire/TestCards.h"

namespace VOK::SOLITAIRE {
namespace {

using CORE::Card;
using CORE::Rank;
using test::C;
using test::Cards;

class SOLLogicTest : public ::testing::Test {
 protected:
  void SetUp() override { SOLController::Instance().Initialize(); }
  // This reference is bound before SetUp runs, but it refers to the shared object and therefore
  // sees what initialization sets up.
  SOLLogic& logic = SOLLogic::Instance();
};

// Sets one bit per rank, at the rank's index. Suits are dropped, and two cards of equal rank share
// a bit.
std::uint64_t RankSetOf(std::initializer_list<std::string_view> faces) {
  std::uint64_t set = 0;
  for (const Card& c : Cards(faces)) set |= std::uint64_t{1} << static_cast<int>(c.RankIndex());
  return set;
}

TEST_F(SOLLogicTest, RunTableHoldsExactlyTheAceLowRunsWithoutWrap) {
  // Thirteen ranks allow 13 runs of one card, 12 of two and so on down to one of thirteen:
  // 13+12+...+1 = 91.
  ASSERT_EQ(logic.RunTableSize(), 91);
  int entries = 0;
  int perLength[14] = {};
  // 8192 is 2 to the power 13, so the loop visits every possible set of ranks. Length 0 means that
  // the set is not a run.
  for (std::uint64_t key = 0; key < 8192; ++key) {
    const int length = logic.SequenceLength(key);
    if (length == 0) continue;
    ++entries;
    ++perLength[length];
    EXPECT_EQ(length, std::popcount(key)) << key;
  }
  EXPECT_EQ(entries, 91);
  // A run of a given length can start at 14 - length ranks; a run of 12, for example, starts at
  // the ace or at the two.
  for (int length = 1; length <= 13; ++length) EXPECT_EQ(perLength[length], 14 - length) << length;
  // 8192 is the first key with a bit beyond the thirteen ranks. Such keys must give 0 as well.
  EXPECT_EQ(logic.SequenceLength(8192), 0);
  EXPECT_EQ(logic.SequenceLength(~std::uint64_t{0}), 0);
}

TEST_F(SOLLogicTest, RunTableKeysAreRankSets) {
  struct Case {
    std::initializer_list<std::string_view> faces;
    int length;
  };
  const Case cases[] = {
      {{"AS"}, 1},
      {{"AS", "2S"}, 2},
      {{"2S", "3S"}, 2},
      {{"3S", "4S", "5S"}, 3},
      {{"JS", "QS", "KS"}, 3},
      {{"AS", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "TS", "JS", "QS"}, 12},
      {{"2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "TS", "JS", "QS", "KS"}, 12},
      {{"KS", "AS"}, 0},
      {{"QS", "KS", "AS"}, 0},
      {{"3S", "5S"}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(logic.SequenceLength(RankSetOf(c.faces)), c.length) << *c.faces.begin();
  // The ace has index 11 (2048), the two 12 (4096) and the three 0 (1). Neighbouring bits are
  // therefore no proof of a run: 2 and 3 are one although their bits lie at opposite ends, while
  // king and ace are not.
  EXPECT_EQ(RankSetOf({"AS"}), 2048u);
  EXPECT_EQ(RankSetOf({"2S", "3S"}), 4097u);
}

TEST_F(SOLLogicTest, RedAndBlackTestFollowsColourRankAndDirection) {
  struct Case {
    std::initializer_list<std::string_view> faces;
    bool valid;
  };
  const Case cases[] = {
      {{"7H", "6C", "5D"}, true},
      {{"7H", "6D", "5C"}, false},  // two reds in a row
      {{"7H", "5C"}, false},        // rank gap
      {{"5D", "6C", "7H"}, false},  // going up
      {{"9S"}, true},
      {{}, false},
      {{"2H", "AS"}, true},
      {{"AH", "KS"}, false},  // no wrap
      {{"KS", "QH", "JC", "TD", "9S", "8H", "7C", "6D", "5S", "4H", "3C", "2D", "AS"}, true},
      {{"KS", "QH", "JC", "TD", "9S", "8H", "7C", "6D", "5S", "4H", "3C", "2D", "AD"}, false},
  };
  // An empty hand has no first face to print, so the message must not dereference begin() for it.
  for (const Case& c : cases)
    EXPECT_EQ(logic.CheckSequenceRedAndBlack(SOLCollection(Cards(c.faces))), c.valid)
        << (c.faces.size() ? *c.faces.begin() : "empty");
}

// The cards are judged as a set here, unlike in the red and black test, where the same cards in
// rising order are refused.
TEST_F(SOLLogicTest, SameSuitTestIgnoresOrder) {
  struct Case {
    std::initializer_list<std::string_view> faces;
    bool valid;
  };
  const Case cases[] = {
      {{"AS", "2S", "3S"}, true}, {{"3S", "AS", "2S"}, true}, {{"AS", "2S", "3H"}, false},
      {{"KS", "AS"}, false},      {{"AS", "3S"}, false},      {{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(logic.CheckSequenceSameSuit(SOLCollection(Cards(c.faces))), c.valid);
}

TEST_F(SOLLogicTest, FoundationTakesOnlyTheNextCardOfItsSuit) {
  const SOLCollection foundation(Cards({"AH", "2H"}));
  struct Case {
    std::string_view card;
    bool accepted;
  };
  for (const Case& c : {Case{"3H", true}, Case{"3D", false}, Case{"4H", false}, Case{"2H", false}})
    EXPECT_EQ(logic.CanMakeSequenceSameSuit(foundation, C(c.card)), c.accepted) << c.card;
  // The tries, including the accepted 3H, leave the foundation at its two cards.
  EXPECT_EQ(foundation.Size(), 2);
  // An ace does not start a sequence here, so callers have to treat an empty foundation
  // separately.
  EXPECT_FALSE(logic.CanMakeSequenceSameSuit(SOLCollection(), C("AH")));
}

TEST_F(SOLLogicTest, FailedRedAndBlackTryKeepsTheCard) {
  SOLCollection run(Cards({"7H", "6C"}));
  EXPECT_FALSE(logic.CanMakeSequenceRedAndBlack(run, C("5C")));
  // The refused 5C remains as the third card, so a caller that wants another try must build a new
  // collection, as done below.
  EXPECT_EQ(run.Size(), 3);
  EXPECT_EQ(run.GetCards().back(), C("5C"));
  SOLCollection fresh(Cards({"7H", "6C"}));
  EXPECT_TRUE(logic.CanMakeSequenceRedAndBlack(fresh, C("5D")));
}

TEST_F(SOLLogicTest, CollectionSkipsRepeatedCards) {
  SOLCollection set(Cards({"7H", "7H", "6C"}));
  set.Add(C("6C"));
  EXPECT_EQ(set.Size(), 2);
  // The mask is the union of the single card masks, so a repeated card could not be seen in it;
  // the size check above covers that.
  EXPECT_EQ(set.Mask(), C("7H").Mask() | C("6C").Mask());
}

TEST_F(SOLLogicTest, ColourSuitAndDecreasingHelpers) {
  EXPECT_TRUE(logic.IsRed(C("AD")));
  EXPECT_TRUE(logic.IsRed(C("KH")));
  EXPECT_FALSE(logic.IsRed(C("AS")));
  // Index 52 is one past the last card and has no colour, so it must not count as red.
  EXPECT_FALSE(logic.IsRed(Card(52)));
  EXPECT_TRUE(logic.CheckSameSuit(C("AC").Mask() | C("KC").Mask()));
  EXPECT_FALSE(logic.CheckSameSuit(C("AC").Mask() | C("KS").Mask()));
  EXPECT_FALSE(logic.CheckSameSuit(0));
  // An empty list counts as decreasing, although the full red and black test refuses an empty
  // hand.
  EXPECT_TRUE(logic._IsDecreasingSeq({}));
  EXPECT_TRUE(logic._IsDecreasingSeq(Cards({"3S", "2H", "AS"})));
  EXPECT_FALSE(logic._IsDecreasingSeq(Cards({"AS", "KS"})));
}

TEST_F(SOLLogicTest, ContainsSubsequence) {
  const std::vector<int> seq = {1, 2, 3, 4};
  EXPECT_TRUE(logic.ContainsSubsequence(seq, std::vector<int>{}));
  EXPECT_TRUE(logic.ContainsSubsequence(seq, std::vector<int>{3, 4}));
  // 2 and 4 both occur in order but not side by side, so only an unbroken stretch counts.
  EXPECT_FALSE(logic.ContainsSubsequence(seq, std::vector<int>{2, 4}));
  EXPECT_FALSE(logic.ContainsSubsequence(std::vector<int>{1}, std::vector<int>{1, 1}));
}

TEST_F(SOLLogicTest, InitializeRegistersFaceValuesOnce) {
  // SetUp has already initialized the controller, so these are repeat calls. The table must still
  // hold 91 runs and not gain entries.
  SOLController::Instance().Initialize();
  SOLLogic::Instance().Initialize();
  EXPECT_EQ(logic.RunTableSize(), 91);
  struct Case {
    std::string_view card;
    int value;
  };
  // Face values count the ace as 1 and the king as 13, unlike the rank index, where the ace is 11.
  for (const Case& c : {Case{"AS", 1}, Case{"2H", 2}, Case{"TD", 10}, Case{"JC", 11}, Case{"KH", 13}})
    EXPECT_EQ(C(c.card).RankValue(), c.value) << c.card;
  EXPECT_EQ(CORE::Controller::Instance().SuitValues.at(CORE::Suit::_Hearts), 3);
}

}  // namespace
}  // namespace VOK::SOLITAIRE
