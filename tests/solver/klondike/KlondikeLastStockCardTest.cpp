#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "solver/klondike/KlondikeLossProof.h"
#include "solver/klondike/KlondikePlainSearch.h"
#include "solver/klondike/KlondikePosition.h"
#include "tests/solver/klondike/KlondikeTestBoards.h"

namespace dealgen {
namespace {

using testing::cardOf;
using testing::Column;
using testing::kClubs;
using testing::kDiamonds;
using testing::kHearts;
using testing::kSpades;

// A draw-three board given card by card: what is not in a column, the talon or the stock is home.
struct StockCase {
  const char* name;
  std::array<std::uint8_t, 4> home;
  std::vector<Column> columns;
  std::vector<SolverCard> talon, stock;
  bool lastCardGoesHome;  // whether KlondikeRules::lastDeckCardHomes holds at the start
  bool winnable;
};

KlondikePosition positionOf(const StockCase& c) {
  KlondikePosition p;
  p.draw = 3;
  p.home = c.home;
  for (int suit = 0; suit < 4; ++suit)
    if (c.home[suit]) p.homePile[suit] = static_cast<std::int8_t>(suit);
  for (const Column& col : c.columns) {
    p.faceDown[col.index] = col.down;
    p.faceUp[col.index] = col.up;
  }
  p.talon = c.talon;
  p.stock = c.stock;
  return p;
}

class KlondikeLastStockCard : public ::testing::TestWithParam<StockCase> {};

// The loss proof wins exactly the boards the plain search over every legal move wins, with
// and without the last stock card sent home, and its lines replay to a won board. Each
// winnable board is lost once the card named in its case is sent home regardless: a rule that
// ignored the cursor, the card's place or the card below it would call it lost.
TEST_P(KlondikeLastStockCard, KeepsEveryWin) {
  const StockCase& c = GetParam();
  const KlondikePosition position = positionOf(c);
  ASSERT_EQ(checkPosition(position), std::nullopt) << c.name;
  const KlondikeVerdict plain = KlondikePlainSearch(true).solve(position, 400'000);
  ASSERT_EQ(plain, c.winnable ? KlondikeVerdict::Solved : KlondikeVerdict::Lost) << c.name;
  const KlondikeDeal deal = makeKlondikeDeal(position);
  EXPECT_EQ(KlondikeRules::lastDeckCardHomes(deal.start, 3), c.lastCardGoesHome) << c.name;
  EXPECT_FALSE(KlondikeRules::lastDeckCardHomes(deal.start, 1)) << c.name;  // draw one has autoPlay's own
  const KlondikeRules rules(deal);
  for (bool lastCardHome : {true, false}) {
    const std::string where = std::string(c.name) + (lastCardHome ? "" : ", last card left in the stock");
    KlondikeLossProof proof;
    proof.setLastDeckCardHome(lastCardHome);
    testing::expectProofVerdict(proof, rules, deal, c.winnable, 100'000, where);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, KlondikeLastStockCard,
    ::testing::Values(
        // The nine of clubs is last and next home, but the cursor (1) is off the cycle of
        // presses: pressing to the end to take it would lose the pass that shows the king of
        // spades and the queen of hearts in the right order.
        StockCase{"the cursor off the cycle",
                  {10, 8, 12, 9},
                  {{1, {}, {cardOf(13, kDiamonds)}},
                   {2, {cardOf(11, kHearts), cardOf(12, kClubs)}, {cardOf(11, kSpades)}},
                   {3, {cardOf(13, kClubs), cardOf(13, kHearts), cardOf(10, kClubs)}, {cardOf(11, kClubs)}},
                   {4, {}, {cardOf(12, kSpades)}}},
                  {cardOf(10, kHearts)},
                  {cardOf(13, kSpades), cardOf(12, kHearts), cardOf(9, kClubs)},
                  false,
                  true},
        // The same board after that: lost.
        StockCase{"the cursor off the cycle, the card taken at the end",
                  {10, 9, 12, 9},
                  {{1, {}, {cardOf(13, kDiamonds)}},
                   {2, {cardOf(11, kHearts), cardOf(12, kClubs)}, {cardOf(11, kSpades)}},
                   {3, {cardOf(13, kClubs), cardOf(13, kHearts), cardOf(10, kClubs)}, {cardOf(11, kClubs)}},
                   {4, {}, {cardOf(12, kSpades)}}},
                  {cardOf(10, kHearts), cardOf(13, kSpades), cardOf(12, kHearts)},
                  {},
                  false,
                  false},
        // The ten of hearts is next home but first in the stock: taking it regroups every
        // card after it.
        StockCase{"the card first in the stock",
                  {8, 8, 13, 9},
                  {{3, {cardOf(11, kClubs)}, {cardOf(11, kSpades)}}},
                  {},
                  {cardOf(10, kHearts), cardOf(11, kHearts), cardOf(13, kSpades), cardOf(10, kSpades), cardOf(9, kClubs),
                   cardOf(13, kClubs), cardOf(10, kClubs), cardOf(9, kSpades), cardOf(12, kHearts), cardOf(12, kClubs),
                   cardOf(12, kSpades), cardOf(13, kHearts)},
                  false,
                  true},
        StockCase{"the card first in the stock, sent home",
                  {8, 8, 13, 10},
                  {{3, {cardOf(11, kClubs)}, {cardOf(11, kSpades)}}},
                  {},
                  {cardOf(11, kHearts), cardOf(13, kSpades), cardOf(10, kSpades), cardOf(9, kClubs), cardOf(13, kClubs),
                   cardOf(10, kClubs), cardOf(9, kSpades), cardOf(12, kHearts), cardOf(12, kClubs), cardOf(12, kSpades),
                   cardOf(13, kHearts)},
                  false,
                  false},
        // The queen of clubs is last and next home, the cursor on the cycle, but the jack of
        // clubs at home is still needed: it comes down onto the queen of hearts for the ten of
        // hearts.
        StockCase{"the card below it still needed",
                  {13, 11, 8, 8},
                  {{4, {}, {cardOf(10, kDiamonds)}}},
                  {cardOf(13, kHearts), cardOf(13, kClubs), cardOf(11, kDiamonds), cardOf(9, kDiamonds), cardOf(9, kHearts),
                   cardOf(10, kHearts), cardOf(13, kDiamonds), cardOf(12, kDiamonds), cardOf(12, kHearts)},
                  {cardOf(11, kHearts), cardOf(12, kClubs)},
                  false,
                  true},
        StockCase{"the card below it still needed, sent home",
                  {13, 12, 8, 8},
                  {{4, {}, {cardOf(10, kDiamonds)}}},
                  {cardOf(13, kHearts), cardOf(13, kClubs), cardOf(11, kDiamonds), cardOf(9, kDiamonds), cardOf(9, kHearts),
                   cardOf(10, kHearts), cardOf(13, kDiamonds), cardOf(12, kDiamonds), cardOf(12, kHearts),
                   cardOf(11, kHearts)},
                  {},
                  false,
                  false},
        // The king of diamonds comes down onto an empty column to take the queen of clubs,
        // which covers the jack of clubs in the talon.
        StockCase{"a king brought down onto an empty column",
                  {11, 10, 13, 13},
                  {{4, {}, {cardOf(13, kClubs)}}},
                  {cardOf(13, kSpades), cardOf(11, kClubs), cardOf(12, kClubs)},
                  {cardOf(12, kSpades)},
                  true,
                  true},
        // Every stock card goes home from the end of the stock, one after another: the
        // board is won before any search.
        StockCase{"the cards at the end of the stock",
                  {12, 12, 12, 11},
                  {},
                  {},
                  {cardOf(13, kSpades), cardOf(13, kDiamonds), cardOf(13, kClubs), cardOf(13, kHearts), cardOf(12, kHearts)},
                  true,
                  true}),
    [](const ::testing::TestParamInfo<StockCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// Settling takes the last stock card home with the presses that bring it up, and the card
// that is last after it, until the last card must wait.
TEST(KlondikeLastStockCard, SettleTakesItAfterThePresses) {
  KlondikePosition p;
  p.draw = 3;
  p.home = {12, 12, 10, 11};
  p.homePile = {0, 1, 2, 3};
  p.faceDown[1] = {cardOf(11, kDiamonds)};
  p.faceUp[1] = {cardOf(13, kSpades)};
  p.stock = {cardOf(13, kDiamonds), cardOf(12, kDiamonds), cardOf(13, kClubs), cardOf(13, kHearts), cardOf(12, kHearts)};
  ASSERT_EQ(checkPosition(p), std::nullopt);
  const KlondikeDeal deal = makeKlondikeDeal(p);
  KlondikeRules rules(deal);
  rules.setLastDeckCardHome(true);
  KlondikeState s = deal.start;
  std::vector<KlondikeMove> made;
  const int steps = rules.settle(s, {}, [&made](const KlondikeMove& m) { made.push_back(m); });
  // The queen of hearts after presses to cursors 3 and 5, then the king of hearts from the
  // end; the king of clubs waits, as the queen of clubs may still be needed.
  ASSERT_EQ(made.size(), 2u);
  for (const KlondikeMove& m : made) EXPECT_EQ(m.kind, MoveKind::TalonToFoundation);
  EXPECT_EQ(made[0].presses, 2);
  EXPECT_EQ(made[1].presses, 0);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(s.found, (std::array<std::uint8_t, 4>{12, 12, 10, 13}));
  EXPECT_EQ(s.deckLen, 3);
  EXPECT_EQ(s.cursor, 3);
  EXPECT_EQ(s.deck[2], cardOf(13, kClubs));
  // The same moves replayed one by one reach the same board.
  KlondikeState replay = deal.start;
  for (const KlondikeMove& m : made) rules.apply(replay, m);
  EXPECT_EQ(replay.found, s.found);
  EXPECT_EQ(replay.cursor, s.cursor);
  // Without the rule, nothing goes home: under draw three autoPlay leaves the talon alone.
  KlondikeRules plainRules(deal);
  KlondikeState t = deal.start;
  EXPECT_EQ(plainRules.settle(t, {}, [](const KlondikeMove&) {}), 0);
  EXPECT_EQ(t.deckLen, 5);
}

}  // namespace
}  // namespace dealgen
