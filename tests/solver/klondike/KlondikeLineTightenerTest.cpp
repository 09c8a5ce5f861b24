#include <gtest/gtest.h>

#include "tests/solver/klondike/KlondikeTestDeals.h"
#include "tools/dealgen/DealSolver.h"
#include "solver/klondike/KlondikeActions.h"
#include "solver/klondike/KlondikeLineTightener.h"
#include "tools/dealgen/KlondikeRecordCheck.h"

namespace dealgen {
namespace {

// Sends the stock cards home in the given turning-order places, pressing as often as each
// needs, then the tableau.
std::vector<KlondikeMove> homeLine(const KlondikeRules& rules, const std::vector<int>& places) {
  const KlondikeDeal& deal = rules.deal();
  KlondikeState s = initialState(deal);
  std::vector<KlondikeMove> moves;
  for (int place : places) {
    SolverCard card = deal.stockOrder[static_cast<std::size_t>(place)];
    int at = 0;
    while (s.deck[at] != card) ++at;
    int presses = 0;
    for (int cursor = s.cursor; cursor != at + 1; cursor = rules.pressed(s, cursor)) ++presses;
    EXPECT_EQ(s.found[suitOf(card)], rankOf(card)) << "place " << place;
    KlondikeMove m{MoveKind::TalonToFoundation, static_cast<std::uint8_t>(at + 1), 0, static_cast<std::uint8_t>(presses)};
    rules.apply(s, m);
    moves.push_back(m);
  }
  while (foundationCount(s) < 52)
    for (int c = 0; c < kColumns; ++c)
      if (s.upLen[c] > 0 && KlondikeRules::homesAtOnce(s, s.up[c][s.upLen[c] - 1])) {
        KlondikeMove m{MoveKind::TableauToFoundation, static_cast<std::uint8_t>(c), 0, 0};
        rules.apply(s, m);
        moves.push_back(m);
      }
  return moves;
}

TEST(KlondikeLineTightener, TakesACardOnTheWayInsteadOfAfterAWholeRound) {
  // The easy deal turns the four aces first, then the twos: passing the third and fourth
  // aces and taking the third only after the stock went round wastes a pass of presses.
  auto cards = testing::easyDeal();
  KlondikeDeal deal = makeKlondikeDeal(cards, 1);
  KlondikeRules rules(deal);
  std::vector<int> places{0, 1, 4, 5, 2, 3};
  for (int p = 6; p < kStockSize; ++p) places.push_back(p);
  const std::vector<KlondikeMove> wasteful = homeLine(rules, places);
  ASSERT_GT(stepsOf(wasteful), 52 + kStockSize);

  const std::vector<KlondikeMove> tight = KlondikeLineTightener(rules).tighten(wasteful);
  EXPECT_EQ(stepsOf(tight), 52 + kStockSize);  // one press per stock card: the least there is
  auto actions = toKlondikeActions(deal, tight);
  EXPECT_EQ(checkKlondikeRecord(commaText(cards), commaText(actions), VOK::SOLITAIRE::SOLDrawType::Draw1),
            std::nullopt);
}

TEST(KlondikeLineTightener, LeavesALineItCannotReplayAsItIs) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeRules rules(deal);
  // A tableau move from an empty column: refused on replay, so nothing is changed.
  std::vector<KlondikeMove> broken{{MoveKind::TableauToTableau, 0, 1, 0}, {MoveKind::TalonToFoundation, 24, 0, 3}};
  std::vector<KlondikeMove> out = KlondikeLineTightener(rules).tighten(broken);
  ASSERT_EQ(out.size(), broken.size());
  EXPECT_EQ(out[1].pack(), broken[1].pack());
}

}  // namespace
}  // namespace dealgen
