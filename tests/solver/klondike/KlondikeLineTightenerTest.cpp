#include <gtest/gtest.h>

#include "tests/solver/klondike/KlondikeTestDeals.h"
#include "tests/solver/klondike/KlondikeTestLines.h"
#include "tools/dealgen/DealSolver.h"
#include "solver/klondike/KlondikeActions.h"
#include "solver/klondike/KlondikeLineTightener.h"
#include "tools/dealgen/KlondikeRecordCheck.h"

namespace dealgen {
namespace {

TEST(KlondikeLineTightener, TakesACardOnTheWayInsteadOfAfterAWholeRound) {
  // The easy deal turns the four aces first, then the twos: passing the third and fourth
  // aces and taking the third only after the stock went round wastes a pass of presses.
  auto cards = testing::easyDeal();
  KlondikeDeal deal = makeKlondikeDeal(cards, 1);
  KlondikeRules rules(deal);
  std::vector<int> places{0, 1, 4, 5, 2, 3};
  for (int p = 6; p < kStockSize; ++p) places.push_back(p);
  const std::vector<KlondikeMove> wasteful = testing::homeLine(rules, places);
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
