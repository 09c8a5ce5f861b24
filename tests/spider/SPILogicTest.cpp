/*
 * Checks the card-sequence rules in SPILogic without a deck. Cards and Top build the input from
 * short names, and the results are mostly compared as names again. The rules come in two kinds:
 * those that look at the cards directly, and same-suit run checks that need
 * SPIController::Initialize to have run first. The tests of the second kind call it themselves, so
 * they don't depend on test order.
 */
#include "spider/SPILogic.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "spider/SPIController.h"
#include "tests/spider/SPIDealBuilder.h"

namespace VOK::SPIDER {
namespace {

using TEST::Names;

// Cards from short names, e.g. "9S 8H 7S"; repeated names get further copies.
std::vector<SPICard> Cards(const std::string& names) {
  // The position in this list is the rank part of a card index, so ace is 0 and king 12.
  static constexpr std::string_view kRanks[] = {"A", "2", "3", "4", "5", "6", "7",
                                                "8", "9", "10", "J", "Q", "K"};
  std::vector<SPICard> cards;
  int copies[52] = {};
  std::istringstream in(names);
  for (std::string name; in >> name;) {
    // The last character is the suit and the rest is the rank, which also handles the two digits
    // of "10S". Names must be valid, as nothing here checks them.
    const std::string rankText = name.substr(0, name.size() - 1);
    const int rank = static_cast<int>(std::find(std::begin(kRanks), std::end(kRanks), rankText) -
                                      std::begin(kRanks));
    const int suit = static_cast<int>(std::string_view("SCDH").find(name.back()));
    // Suits are 104 indices apart and copies of a card 13 apart: "9S 9S" gives 8 and 21, and "9H"
    // gives 3 * 104 + 8 = 320.
    cards.emplace_back(suit * 104 + (copies[suit * 13 + rank]++) * 13 + rank);
  }
  return cards;
}

std::optional<SPICard> Top(const std::string& name) {
  if (name.empty()) return std::nullopt;
  return Cards(name).front();
}

// Decreasing means exactly one rank down per card, whatever the suits. An empty list counts as
// decreasing but not as same-suit.
TEST(SPILogicTest, SuitAndOrderTests) {
  const struct {
    const char* cards;
    bool sameSuit;
    bool decreasing;
  } cases[] = {
      {"9S 8S 7S", true, true}, {"9S 8H 7S", false, true}, {"9S 7S", true, false},
      {"8S 8S", true, false},   {"7S 8S", true, false},    {"KH QH JD", false, true},
      {"AD", true, true},       {"", false, true},
  };
  for (const auto& c : cases) {
    const auto cards = Cards(c.cards);
    EXPECT_EQ(SPILogic::CheckSameSuit(cards), c.sameSuit) << c.cards;
    EXPECT_EQ(SPILogic::_IsDecreasingSeq(cards), c.decreasing) << c.cards;
  }
}

TEST(SPILogicTest, GetMovableListFromBeginCard) {
  const struct {
    const char* run;
    const char* target;  // empty: into an empty tableau
    const char* moved;
  } cases[] = {
      {"10S 9S 8S 7S", "JD", "10S 9S 8S 7S"}, {"10S 9S 8S 7S", "9H", "8S 7S"},
      {"10S 9S 8S 7S", "7C", ""},             {"10S 9S 8S 7S", "AS", ""},
      {"10S 9S 8S 7S", "QS", ""},             {"5H 9S 8S", "", "9S 8S"},
      {"7S 6H 5H", "8D", ""},                 {"7S 6H 5H", "7D", "6H 5H"},
      {"", "", ""},                           {"4C", "", "4C"},
  };
  for (const auto& c : cases) {
    // The suited run at the end is found first and then searched for the card one rank below the
    // target. So 7S 6H 5H gives nothing to the 8D, though the 7S would fit by rank.
    const auto moved = SPILogic::Instance().GetMovableListFromBeginCard(Top(c.target), Cards(c.run));
    EXPECT_EQ(Names(moved), c.moved) << c.run << " onto " << c.target;
  }
}

TEST(SPILogicTest, GetLastLongestSequenceInSuit) {
  const struct {
    const char* pile;
    const char* run;
  } cases[] = {
      {"3S KS QS JD", "JD"}, {"KH QH JH", "KH QH JH"}, {"5S 4S 4S 3S", "4S 3S"}, {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Names(SPILogic::Instance().GetLastLongestSequenceInSuit(Cards(c.pile))), c.run)
        << c.pile;
  }
}

// Only the last thirteen cards count: a 5D below the run does no harm, but a KS on top of it does.
TEST(SPILogicTest, IsContainFoundationListNeedsThirteenSameSuitCardsKingToAce) {
  const std::string clubs = "KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC";
  const struct {
    std::string pile;
    bool complete;
  } cases[] = {
      {"5D " + clubs, true},
      {clubs.substr(3), false},
      {"KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2H AC", false},
      {"KC " + clubs.substr(3) + " KS", false},
  };
  for (const auto& c : cases) {
    // Starts with a stray card to show that the output list is replaced on success and emptied on
    // failure.
    std::vector<SPICard> foundation = Cards("9S");
    EXPECT_EQ(SPILogic::Instance().IsContainFoundationList(Cards(c.pile), foundation), c.complete)
        << c.pile;
    EXPECT_EQ(Names(foundation), c.complete ? "KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC" : "");
  }
}

// Unlike the plain order test, this one rejects an empty collection, while a single card counts as
// a run.
TEST(SPILogicTest, CheckSequenceSameSuitAfterInitialize) {
  SPIController::Instance().Initialize();
  const struct {
    const char* cards;
    bool run;
  } cases[] = {
      {"9S 8S 7S", true}, {"KH", true}, {"2D AD", true}, {"9S 8H", false}, {"9S 7S", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SPILogic::Instance().CheckSequenceSameSuit(SPICollection(Cards(c.cards))), c.run)
        << c.cards;
  }
}

TEST(SPILogicTest, RunTableHoldsEveryRunAceLowWithoutWrap) {
  SPIController::Instance().Initialize();
  using CORE::Rank;
  // A key has one bit per rank, at the position of the rank's enum value. Those values start at 3,
  // so 7 (bits 0 to 2) is 3, 4, 5, and 7167 = 8191 - 1024 is the full set without the king.
  const auto bit = [](Rank r) { return std::uint64_t{1} << static_cast<int>(r); };
  const auto& logic = SPILogic::Instance();
  EXPECT_EQ(logic.RunLength(bit(Rank::_Ace)), 1);
  EXPECT_EQ(logic.RunLength(bit(Rank::_Ace) | bit(Rank::_2)), 2);
  EXPECT_EQ(logic.RunLength(7), 3);     // 3, 4, 5
  EXPECT_EQ(logic.RunLength(1792), 3);  // jack, queen, king
  EXPECT_EQ(logic.RunLength(7167), 12);
  EXPECT_EQ(logic.RunLength(8191), 13);
  EXPECT_EQ(logic.RunLength(bit(Rank::_King) | bit(Rank::_Ace)), 0);
  int entries = 0;
  for (std::uint64_t key = 1; key < 8192; ++key) entries += logic.RunLength(key) > 0;
  // There are 13 runs of length 1, 12 of length 2 and so on down to 1 of length 13, together 13 *
  // 14 / 2 = 91. A run that wrapped from king to ace would raise the count.
  EXPECT_EQ(entries, 91);
}

TEST(SPILogicTest, SameSuitRunsFailBeforeInitialize) {
  // A fresh process, so that no earlier test has initialised the rules.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process can only report through its exit code: 0 means the same run was rejected
  // before Initialize and accepted after it.
  EXPECT_EXIT(
      {
        const bool before = SPILogic::Instance().CheckSequenceSameSuit(SPICollection(Cards("9S 8S")));
        SPIController::Instance().Initialize();
        const bool after = SPILogic::Instance().CheckSequenceSameSuit(SPICollection(Cards("9S 8S")));
        std::exit(!before && after ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// Order counts, an empty sequence is contained in any other, and one longer than the sequence
// searched is not found.
TEST(SPILogicTest, ContainsSubsequence) {
  const std::vector<int> seq = {1, 2, 3, 4};
  EXPECT_TRUE(SPILogic::ContainsSubsequence(seq, std::vector<int>{2, 3}));
  EXPECT_TRUE(SPILogic::ContainsSubsequence(seq, std::vector<int>{}));
  EXPECT_FALSE(SPILogic::ContainsSubsequence(seq, std::vector<int>{3, 2}));
  EXPECT_FALSE(SPILogic::ContainsSubsequence(std::vector<int>{1}, std::vector<int>{1, 1}));
}

// Index 8 is the 9S and 7 the 8S. The first nine keeps its place, the second is dropped, and the
// card with index -1 doesn't appear.
TEST(SPILogicTest, CollectionSkipsRepeatedIndices) {
  const SPICard nine(8);
  const SPICollection collection(std::vector<SPICard>{nine, SPICard(7), nine, SPICard(-1)});
  EXPECT_EQ(Names(collection.GetCards()), "9S 8S");
}

}  // namespace
}  // namespace VOK::SPIDER
