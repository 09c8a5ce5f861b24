/*
 * Checks how card indices, one-bit masks, suits, ranks and names convert into each other, and then
 * the helpers around them: bit splitting, shuffling, the deck, collections and order checks. Bit i
 * of a mask stands for index i, so the tests build a card from either side and compare. One test
 * writes to the process-wide Controller and clears its values again before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/Card.h"
#include "core/CardMasks.h"
#include "core/Collection.h"
#include "core/Controller.h"
#include "core/Deck.h"
#include "core/LogicController.h"
#include "core/Utils.h"

namespace VOK::CORE {
namespace {

struct IndexCase {
  int index;
  Suit suit;
  Rank rank;
  std::uint64_t mask;
  const char* name;
};

// An index is rank * 4 + suit, with ranks running from three up to two and suits in the order
// spades, clubs, diamonds, hearts: 29 = 7 * 4 + 1 is the ten of clubs.
TEST(CardTest, FromIndex) {
  const IndexCase cases[] = {
      {0, Suit::_Spade, Rank::_3, 1ULL, "3Bi"},
      {3, Suit::_Hearts, Rank::_3, 1ULL << 3, "3Co"},
      {29, Suit::_Clubs, Rank::_10, 1ULL << 29, "10Ch"},
      {40, Suit::_Spade, Rank::_King, 1ULL << 40, "KBi"},
      {44, Suit::_Spade, Rank::_Ace, 1ULL << 44, "ABi"},
      {51, Suit::_Hearts, Rank::_2, 1ULL << 51, "2Co"},
  };
  for (const auto& c : cases) {
    const Card card(c.index);
    EXPECT_EQ(card.Index(), c.index);
    EXPECT_EQ(card.SuitIndex(), c.suit) << c.index;
    EXPECT_EQ(card.RankIndex(), c.rank) << c.index;
    EXPECT_EQ(card.Mask(), c.mask) << c.index;
    EXPECT_EQ(card.Name(), c.name);
  }
}

TEST(CardTest, OutOfDeckIndexHasNoMaskAndNoName) {
  const Card card(52);
  EXPECT_EQ(card.Index(), 52);
  EXPECT_EQ(card.Mask(), 0u);
  EXPECT_EQ(card.Name(), "");
  EXPECT_EQ(Card(-1).Mask(), 0u);
  EXPECT_FALSE(Card::ValidIndex(52));
  EXPECT_FALSE(Card::ValidIndex(-1));
  EXPECT_TRUE(Card::ValidIndex(0));
}

// The 64-bit argument picks the mask constructor; a plain int would be read as an index.
TEST(CardTest, FromMask) {
  const Card ace(std::uint64_t{1} << 44);
  EXPECT_EQ(ace.Index(), 44);
  EXPECT_EQ(ace.Mask(), 1ULL << 44);
  EXPECT_EQ(ace.RankIndex(), Rank::_Ace);

  const Card twoBits(std::uint64_t{0b11});
  EXPECT_EQ(twoBits.Index(), -1);
  EXPECT_EQ(twoBits.Mask(), 0u);

  // Bit 60 keeps its index though it lies past the deck: 60 % 4 = 0 gives spades, while 60 / 4 =
  // 15 is beyond the 13 ranks and comes back as the first one.
  const Card aboveDeck(std::uint64_t{1} << 60);
  EXPECT_EQ(aboveDeck.Index(), 60);
  EXPECT_EQ(aboveDeck.Mask(), 0u);
  EXPECT_EQ(aboveDeck.SuitIndex(), Suit::_Spade);
  EXPECT_EQ(aboveDeck.RankIndex(), Rank::_3);
}

TEST(CardTest, RankValueIsZeroUntilRegistered) {
  // Runs in its own process before any game registers values.
  for (int i = 0; i < 52; ++i) EXPECT_EQ(Card(i).RankValue(), 0);
  Controller::Instance().SetRankValue(Rank::_Ace, 1);
  EXPECT_EQ(Card(45).RankValue(), 1);
  Controller::Instance().SetRankValue(Rank::_Ace, 14);
  EXPECT_EQ(Card(45).RankValue(), 14);
  // The controller is shared by the whole process, so values left here would reach later tests in
  // it.
  Controller::Instance().RankValues.clear();
}

TEST(CardTest, SuitMasksSelectTheirSuit) {
  for (int i = 0; i < 52; ++i) {
    const Card card(i);
    const bool red = card.SuitIndex() == Suit::_Diamonds || card.SuitIndex() == Suit::_Hearts;
    EXPECT_EQ((card.Mask() & kRed) != 0, red);
    EXPECT_EQ((card.Mask() & kBlack) != 0, !red);
    // The array follows the numeric order of Suit, since the suit value is used as its index.
    const std::uint64_t suitMasks[] = {kSpades, kClubs, kDiamonds, kHearts};
    EXPECT_NE(card.Mask() & suitMasks[static_cast<int>(card.SuitIndex())], 0u);
  }
}

TEST(UtilsTest, MaskToIndex) {
  EXPECT_EQ(Utils::MaskToIndex(0), -1);
  EXPECT_EQ(Utils::MaskToIndex(1), 0);
  EXPECT_EQ(Utils::MaskToIndex(1ULL << 63), 63);
  EXPECT_EQ(Utils::MaskToIndex(6), -1);
}

TEST(UtilsTest, GetSetsSplitsLowestFirstAndReturnsOwnedCopies) {
  EXPECT_TRUE(Utils::GetSets(0).empty());
  // 10 is 0b1010, so the parts are 2 and 8; the 99 added to this result must not show up in a
  // second call.
  auto sets = Utils::GetSets(10);
  EXPECT_EQ(sets, (std::vector<std::uint64_t>{2, 8}));
  sets.push_back(99);
  EXPECT_EQ(Utils::GetSets(10), (std::vector<std::uint64_t>{2, 8}));
  EXPECT_EQ(Utils::GetSets(kAllCards).size(), 52u);
}

TEST(UtilsTest, RandomizeKeepsElementsAndEmptiesInput) {
  std::vector<int> empty;
  EXPECT_TRUE(Utils::Randomize(empty).empty());

  std::vector<int> list = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  auto shuffled = Utils::Randomize(list);
  EXPECT_TRUE(list.empty());
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(DeckTest, HoldsEveryCardOnce) {
  Deck deck;
  std::set<int> seen;
  for (const Card& card : deck.AvaliableCards()) seen.insert(card.Index());
  EXPECT_EQ(deck.AvaliableCards().size(), 52u);
  EXPECT_EQ(seen.size(), 52u);
  // 52 distinct values with least 0 and greatest 51 can only be the full range.
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 51);
}

TEST(CollectionTest, CardsInAscendingIndexOrder) {
  const auto cards = Collection((1ULL << 44) | (1ULL << 3) | (1ULL << 51)).GetCards();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].Index(), 3);
  EXPECT_EQ(cards[1].Index(), 44);
  EXPECT_EQ(cards[2].Index(), 51);
}

// IsIncrease wants each value below the one before it and IsDecrease the reverse, so the names fit
// a list read from its end. Equal neighbours fail IsIncrease, and lists of zero or one value pass
// both.
TEST(LogicControllerTest, OrderChecks) {
  const VOK::LogicController logic;
  EXPECT_TRUE(logic.IsIncrease({5, 3, 1}));
  EXPECT_FALSE(logic.IsIncrease({1, 3}));
  EXPECT_FALSE(logic.IsIncrease({3, 3}));
  EXPECT_TRUE(logic.IsDecrease({1, 3, 5}));
  EXPECT_FALSE(logic.IsDecrease({5, 3}));
  for (const std::vector<int>& trivial : {std::vector<int>{}, std::vector<int>{7}}) {
    EXPECT_TRUE(logic.IsIncrease(trivial));
    EXPECT_TRUE(logic.IsDecrease(trivial));
  }
}

}  // namespace
}  // namespace VOK::CORE
