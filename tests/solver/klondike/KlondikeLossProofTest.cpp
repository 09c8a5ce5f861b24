#include <gtest/gtest.h>

#include <functional>

#include "solver/klondike/KlondikeActions.h"
#include "solver/klondike/KlondikeLossProof.h"
#include "solver/klondike/KlondikePlainSearch.h"
#include "tests/solver/klondike/KlondikeTestDeals.h"
#include "tools/dealgen/DealShuffler.h"
#include "tools/dealgen/DealSolver.h"
#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"

namespace dealgen {
namespace {

using VOK::SOLITAIRE::SOLDrawType;

enum class Expect { Lost, Won, NotLost };

struct ProofCase {
  const char* name;
  std::function<std::vector<std::uint8_t>()> deal;
  int draw;
  std::int64_t budget;
  Expect expect;
};

class KlondikeLossProofCases : public ::testing::TestWithParam<ProofCase> {};

TEST_P(KlondikeLossProofCases, ProvesOnlyLossesAndItsWinsReplay) {
  const ProofCase& c = GetParam();
  const std::vector<std::uint8_t> cards = c.deal();
  const KlondikeDeal deal = makeKlondikeDeal(cards, c.draw);
  KlondikeRules rules(deal);
  rules.setLazyPlays(c.draw == 1);  // as the solver runs it
  KlondikeLossProof proof;
  std::int64_t expansions = 0;
  LossProofResult result = proof.search(rules, initialState(deal), c.budget, expansions);
  EXPECT_LE(expansions, c.budget);
  EXPECT_FALSE(result.solved && result.exhausted);
  switch (c.expect) {
    case Expect::Lost:
      EXPECT_TRUE(result.exhausted) << c.name;
      // Nor does a plain search over every legal move of the board find a win.
      EXPECT_NE(KlondikePlainSearch(true).solve(positionOf(deal, initialState(deal)), 300000), KlondikeVerdict::Solved)
          << c.name;
      break;
    case Expect::Won:
      ASSERT_TRUE(result.solved) << c.name;
      break;
    case Expect::NotLost:
      EXPECT_FALSE(result.exhausted) << c.name;
      break;
  }
  if (!result.solved) return;
  EXPECT_EQ(result.steps, stepsOf(result.moves));
  // Its lines keep to no step bound: replayed on the rules board, not checked as a library record.
  VOK::SOLITAIRE::SOLController::Instance().Initialize();
  VOK::SOLITAIRE::SOLDeck board;
  ASSERT_TRUE(board.ResetFromClearString(commaText(cards), "", c.draw == 1 ? SOLDrawType::Draw1 : SOLDrawType::Draw3));
  for (std::uint8_t action : toKlondikeActions(deal, result.moves)) ASSERT_TRUE(board.MoveAction(action)) << c.name;
  EXPECT_TRUE(board.IsWon()) << c.name;
}

// The deal once called lost under draw three: its only lines leave a talon card in place that
// could go home, and under draw three a cursor off the stock's turning cycle is not merged.
INSTANTIATE_TEST_SUITE_P(
    Deals, KlondikeLossProofCases,
    ::testing::Values(ProofCase{"dead deal, draw one", testing::deadDeal, 1, 10000, Expect::Lost},
                      ProofCase{"dead deal, draw three", testing::deadDeal, 3, 10000, Expect::Lost},
                      ProofCase{"easy deal, draw one", testing::easyDeal, 1, 10000, Expect::Won},
                      ProofCase{"easy deal, draw three", testing::easyDeal, 3, 10000, Expect::Won},
                      ProofCase{"a deal won only by keeping a talon card, draw three",
                                [] { return DealShuffler(990001).deal(198, 52); }, 3, 300000, Expect::NotLost},
                      ProofCase{"a random deal, draw one", [] { return DealShuffler(7).deal(0, 52); }, 1, 300000,
                                Expect::Won},
                      // Lost, with moves to make before that shows: the search has to run out of boards.
                      ProofCase{"a lost deal, draw one", [] { return DealShuffler(4242).deal(25, 52); }, 1, 100000,
                                Expect::Lost},
                      ProofCase{"another lost deal, draw one", [] { return DealShuffler(4242).deal(63, 52); }, 1,
                                100000, Expect::Lost}),
    [](const ::testing::TestParamInfo<ProofCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace dealgen
