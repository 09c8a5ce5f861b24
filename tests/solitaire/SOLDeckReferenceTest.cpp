/*
 * Compares SOLDeck's move checks with a second, slower statement of the rules during random play.
 * For each shuffled deal the test asks both sides about every pair of piles, collects the legal
 * actions, plays one at random and then verifies the whole board. ReferenceRules reads the same
 * live deck, so its answers follow each move without being rebuilt. Counters at the end make sure
 * that play reached the rarer kinds of move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/Rank.h"
#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"
#include "solitaire/SOLLogic.h"
#include "solitaire/SOLUtils.h"
#include "tests/solitaire/TestCards.h"

namespace VOK::SOLITAIRE {
namespace {

using CORE::Card;
using CORE::Rank;
using P = SOLPileName;
using CardList = std::vector<Card>;

// The move rules written out plainly on the sequence tests, to check the board's fast checks.
class ReferenceRules {
 public:
  // Only a reference is kept, so the deck must outlive this object.
  explicit ReferenceRules(const SOLDeck& deck) : _deck(deck) {}

  CardList CanMove(P from, P to) const {
    if (IsTableau(from)) return FromTableau(from, to);
    if (IsFoundation(from)) return FromFoundation(to, _deck.Pile(from));
    if (from == P::Stock) return FromStock(to);
    return FromTalon(to);
  }

 private:
  // Turns the falling order round, so the next higher card is one position further: the test for a
  // foundation can then ask for position + 1.
  static int AscendingPosition(Rank r) { return 12 - SOLLogic::DecreasingPosition(r); }

  CardList FromTableau(P from, P to) const {
    const CardList open = _deck.getOpenCards(from);
    if (from == to || open.empty()) return {};
    if (IsFoundation(to)) {
      const CardList& f = _deck.Pile(to);
      // Only the last open card can go to a foundation, however long the run is.
      const Card& c = open.back();
      const bool fits = f.empty() ? c.RankIndex() == Rank::_Ace
                                  : f.back().SuitIndex() == c.SuitIndex() && f.back().RankIndex() != Rank::_King &&
                                        AscendingPosition(f.back().RankIndex()) + 1 == AscendingPosition(c.RankIndex());
      return fits ? CardList{c} : CardList{};
    }
    if (!IsTableau(to)) return {};
    // An empty column takes the whole open run or nothing; a king further down the list cannot
    // occur, as a run falls in rank.
    if (_deck.Pile(to).empty()) return open[0].RankIndex() == Rank::_King ? open : CardList{};
    const CardList target = _deck.getOpenCards(to);
    // Looks for the first open card that continues the target. For JH, TS, 9H onto TC, the tries
    // with JH and TS fail and 9H fits, so the result is {9H}.
    for (std::size_t i = 0; i < open.size(); ++i) {
      // Each try needs a fresh collection, because a failed try leaves its card in the run and
      // would spoil the next one.
      SOLCollection run(target);
      if (SOLLogic::Instance().CanMakeSequenceRedAndBlack(run, open[i])) return CardList(open.begin() + i, open.end());
    }
    return {};
  }

  // Handles a single card from a foundation or the talon. An empty result means the move is
  // refused.
  CardList OntoTableau(P to, const Card& c) const {
    if (_deck.Pile(to).empty()) return c.RankIndex() == Rank::_King ? CardList{c} : CardList{};
    SOLCollection run(_deck.getOpenCards(to));
    return SOLLogic::Instance().CanMakeSequenceRedAndBlack(run, c) ? CardList{c} : CardList{};
  }

  CardList FromFoundation(P to, const CardList& foundation) const {
    if (!IsTableau(to) || foundation.empty()) return {};
    return OntoTableau(to, foundation.back());
  }

  CardList FromStock(P to) const {
    if (to != P::Talon) return {};
    const CardList& stock = _deck.CardsInStock();
    // An empty stock means recycling: the whole talon comes back reversed. If the talon is empty
    // too, the list is empty and the move is refused.
    if (stock.empty()) return CardList(_deck.CardsInTalon().rbegin(), _deck.CardsInTalon().rend());
    // Drawing three takes what is left when fewer remain, so a stock of two gives two cards.
    // Reading from the back yields them in the order they are turned.
    const std::size_t n = _deck.DrawType() == SOLDrawType::Draw1 ? 1 : std::min<std::size_t>(3, stock.size());
    return CardList(stock.rbegin(), stock.rbegin() + static_cast<std::ptrdiff_t>(n));
  }

  CardList FromTalon(P to) const {
    const CardList& talon = _deck.CardsInTalon();
    if (talon.empty()) return {};
    const Card& c = talon.back();
    if (IsFoundation(to)) {
      const CardList& f = _deck.Pile(to);
      // The sequence test refuses an empty collection even for an ace, so the empty foundation
      // needs its own rule.
      const bool fits = f.empty() ? c.RankIndex() == Rank::_Ace
                                  : SOLLogic::Instance().CanMakeSequenceSameSuit(SOLCollection(f), c);
      return fits ? CardList{c} : CardList{};
    }
    return IsTableau(to) ? OntoTableau(to, c) : CardList{};
  }

  const SOLDeck& _deck;
};

// Checks that all 52 cards lie in exactly one place each and that every state fits its pile and
// position.
void ExpectBoardInvariants(const SOLDeck& deck) {
  std::uint64_t seen = 0;
  for (int p = 0; p < kPileCount; ++p) {
    const P pile = static_cast<P>(p);
    const CardList& cards = deck.Pile(pile);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      ASSERT_EQ(seen & cards[i].Mask(), 0u) << "card twice: " << cards[i].Index();
      seen |= cards[i].Mask();
      const SOLCardState state = deck.CardState(cards[i]);
      const std::size_t fromTop = cards.size() - 1 - i;
      // Starting from the actual state lets positions without a fixed rule pass, such as a covered
      // tableau card with a face-down card below it.
      SOLCardState expected = state;
      if (pile == P::Stock) expected = SOLCardState::Down;
      if (pile == P::Talon) expected = fromTop == 0 ? SOLCardState::Up : fromTop < 3 ? SOLCardState::Seen : SOLCardState::Down;
      if (IsFoundation(pile) || (IsTableau(pile) && fromTop == 0)) expected = SOLCardState::Up;
      // A card lying on an open card must be open too, so the open cards of a column form one
      // unbroken block at its top.
      if (IsTableau(pile) && i > 0 && deck.CardState(cards[i - 1]) == SOLCardState::Up) expected = SOLCardState::Up;
      EXPECT_EQ(state, expected) << "pile " << p << " position " << i;
    }
  }
  EXPECT_EQ(seen, 0xfffffffffffffULL);
}

TEST(SOLDeckReferenceTest, FastChecksAgreeWithTheSequenceRulesThroughRandomPlay) {
  SOLController::Instance().Initialize();
  int movesChecked = 0;
  int runMoves = 0;        // tableau to non-empty tableau, more than one card
  int foundationDrops = 0; // foundation back to a tableau
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // The seed makes a failing game repeatable with the same standard library; std::shuffle and
    // the distribution may give other results with another one.
    std::mt19937 rng(seed);
    std::vector<int> order(52);
    for (int i = 0; i < 52; ++i) order[static_cast<std::size_t>(i)] = i;
    std::shuffle(order.begin(), order.end(), rng);
    SOLDeck deck;
    const SOLDrawType draw = seed % 2 ? SOLDrawType::Draw1 : SOLDrawType::Draw3;
    ASSERT_TRUE(deck.ResetFromClearString(test::Join(order), "", draw));
    const ReferenceRules reference(deck);
    for (int step = 0; step < 250; ++step) {
      std::vector<int> legal;
      for (int from = 0; from < kPileCount; ++from)
        for (int to = 0; to < kPileCount; ++to) {
          const P f = static_cast<P>(from), t = static_cast<P>(to);
          const CardList expected = reference.CanMove(f, t);
          ASSERT_EQ(deck.CanMove(f, t), expected) << "seed " << seed << " step " << step << " " << from << "->" << to;
          ASSERT_EQ(deck.CanMoveCount(f, t), static_cast<int>(expected.size()));
          const int action = SOLUtils::GetActionIndex(f, t);
          if (action >= 0) {
            EXPECT_EQ(deck.CanMoveAction(action), !expected.empty());
            if (!expected.empty()) legal.push_back(action);
          } else {
            // A pair without an action index must also be refused by the rules, otherwise a legal
            // move could not be played through MoveAction.
            EXPECT_TRUE(expected.empty()) << from << "->" << to;
          }
          ++movesChecked;
        }
      // No legal action means the game is stuck, so go on to the next seed.
      if (legal.empty()) break;
      const int action = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
      const auto [from, to] = SOLUtils::GetAction(action);
      // Count before the move is made, since both conditions read the board as it stands. A count
      // above one already rules out foundation targets, which take one card.
      runMoves += IsTableau(from) && !deck.Pile(to).empty() && deck.CanMoveCount(from, to) > 1;
      foundationDrops += IsFoundation(from);
      ASSERT_TRUE(deck.MoveAction(action));
      ExpectBoardInvariants(deck);
      // A fatal failure in the helper returns only from the helper, so stop here before playing on
      // with a broken board.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  // Without these minimums the test could pass although its games ended early or hardly used runs
  // and foundation returns.
  EXPECT_GT(movesChecked, 100000);
  EXPECT_GT(runMoves, 50);
  EXPECT_GT(foundationDrops, 50);
}

}  // namespace
}  // namespace VOK::SOLITAIRE
