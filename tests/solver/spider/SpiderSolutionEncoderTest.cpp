/*
 * Pins the action numbers shared by the solver and the rules board: each encoded action is decoded
 * by SPIUtils::GetAction and must give the same piles back. A second test encodes a short move
 * list and checks the numbering of its steps.
 */
#include <gtest/gtest.h>

#include "spider/SPIUtils.h"
#include "tests/solver/spider/SpiderTestSupport.h"
#include "solver/spider/SpiderSolutionEncoder.h"

namespace dealgen {
namespace {

using VOK::SPIDER::SPIPileName;
using VOK::SPIDER::SPIUtils;

TEST(SpiderSolutionEncoderTest, ActionIndicesNameTheRulesBoardPiles) {
  for (int from = 0; from < 10; ++from) {
    for (int to = 0; to < 10; ++to) {
      if (from == to) continue;
      const auto pair = SPIUtils::GetAction(spiderTableauAction(from, to));
      EXPECT_EQ(pair, std::make_pair(static_cast<SPIPileName>(from), static_cast<SPIPileName>(to)));
    }
    for (int f = 0; f < 8; ++f) {
      // Foundations follow the ten columns in the pile numbering, so foundation 0 is pile 10 and
      // foundation 7 is pile 17.
      const auto pair = SPIUtils::GetAction(spiderFoundationAction(from, f));
      EXPECT_EQ(pair, std::make_pair(static_cast<SPIPileName>(from), static_cast<SPIPileName>(10 + f)));
    }
  }
  EXPECT_EQ(SPIUtils::GetAction(kSpiderDealAction), std::make_pair(SPIPileName::Stock, SPIPileName::Stock));
}

// The deal is step 0 and the card move step 1, so the one-card list must read {1}: steps count
// from zero and deals count too.
TEST(SpiderSolutionEncoderTest, NumbersStepsAndMarksOneCardMoves) {
  const SpiderBoard start(testDeal(3));
  const std::vector<SpiderMove> moves = {SpiderMove::dealRow(), SpiderMove::cards(2, 5, 1, true)};
  const SpiderSolution solution = encodeSpiderSolution(start, moves);
  EXPECT_EQ(solution.actions, (std::vector<std::uint8_t>{170, static_cast<std::uint8_t>(spiderTableauAction(2, 5))}));
  EXPECT_EQ(solution.oneCardSteps, std::vector<std::uint8_t>{1});
}

}  // namespace
}  // namespace dealgen
