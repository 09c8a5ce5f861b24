#include <gtest/gtest.h>

#include <string>

#include "solver/klondike/KlondikeActions.h"
#include "solver/klondike/KlondikeLossProof.h"
#include "solver/klondike/KlondikeSolver.h"
#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"
#include "tools/dealgen/DealShuffler.h"
#include "tools/dealgen/DealSolver.h"

namespace dealgen {
namespace {

using VOK::SOLITAIRE::SOLDrawType;

struct OrderCase {
  std::uint64_t deal;  // of seed 4242
  int draw;
  bool lost;
};

// Orders that put different children first: the draws' own, one led by the stock, one by the
// blocked cards alone, and none at all (the moves as generated).
const SearchWeights kOrders[] = {KlondikeSolverOptions::forDraw(1).proofOrder,
                                 KlondikeSolverOptions::forDraw(3).proofOrder,
                                 {0, 1, 0, 6, 0, 6, 3},
                                 {0, 0, 0, 0, 5, 0, 0},
                                 {0, 0, 0, 0, 0, 0, 0}};

// Each order of the children changes only which line the proof follows first: a lost deal
// is proven lost under every one, and a winnable deal is won by a line the game's board plays.
class KlondikeProofOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(KlondikeProofOrder, DecidesAlikeUnderEveryOrder) {
  const OrderCase& c = GetParam();
  const std::vector<std::uint8_t> cards = DealShuffler(4242).deal(c.deal, 52);
  const KlondikeDeal deal = makeKlondikeDeal(cards, c.draw);
  KlondikeRules rules(deal);
  rules.setLazyPlays(c.draw == 1);  // as the solver runs it
  VOK::SOLITAIRE::SOLController::Instance().Initialize();
  for (const SearchWeights& order : kOrders) {
    const std::string name = "deal " + std::to_string(c.deal) + ", order " + std::to_string(&order - kOrders);
    KlondikeLossProof proof;
    proof.setOrder(order);
    std::int64_t expansions = 0;
    const LossProofResult result = proof.search(rules, initialState(deal), 400000, expansions);
    if (c.lost) {
      EXPECT_TRUE(result.exhausted && !result.solved) << name;
      continue;
    }
    ASSERT_TRUE(result.solved) << name;
    VOK::SOLITAIRE::SOLDeck board;
    ASSERT_TRUE(board.ResetFromClearString(commaText(cards), "", c.draw == 1 ? SOLDrawType::Draw1 : SOLDrawType::Draw3));
    for (std::uint8_t action : toKlondikeActions(deal, result.moves)) ASSERT_TRUE(board.MoveAction(action)) << name;
    EXPECT_TRUE(board.IsWon()) << name;
  }
}

// Lost deals whose proofs take a few thousand boards, and winnable ones the proof wins.
INSTANTIATE_TEST_SUITE_P(Deals, KlondikeProofOrder,
                         ::testing::Values(OrderCase{25, 1, true}, OrderCase{63, 1, true}, OrderCase{277, 3, true},
                                           OrderCase{27, 3, true}, OrderCase{0, 1, false}, OrderCase{0, 3, false}),
                         [](const ::testing::TestParamInfo<OrderCase>& info) {
                           return "deal" + std::to_string(info.param.deal) + "draw" + std::to_string(info.param.draw);
                         });

}  // namespace
}  // namespace dealgen
