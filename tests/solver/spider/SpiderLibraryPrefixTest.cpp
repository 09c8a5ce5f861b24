#include <gtest/gtest.h>

#include "solver/spider/SpiderDeckPosition.h"
#include "solver/spider/SpiderPositionSolver.h"
#include "spider/SPIDeck.h"
#include "tests/solver/spider/SpiderShippedBoards.h"

namespace dealgen {
namespace {

using VOK::SPIDER::SPIDeck;
using VOK::SPIDER::SPIPileName;
using VOK::SPIDER::SPIType;

// Every position along the stored solution of a one-suit and a two-suit library deal, from the
// deal to the last step, is judged winnable: the stored line proves it, so Lost would be a false
// proof and Unknown a miss of the in-game question. Four suits, where the in-game budget leaves
// some positions unknown (the survey bench counts them), must never be called lost.
TEST(SpiderLibraryPrefixes, EveryPrefixOfAStoredSolutionIsJudgedWinnable) {
  const struct {
    SPIType type;
    const char* file;
    std::size_t record;
    int stride;
    bool mustSolve;
  } sets[] = {{SPIType::SPIOneSuit, "SPI_D1_000", 0, 1, true},
              {SPIType::SPITwoSuit, "SPI_D2_000", 0, 1, true},
              {SPIType::SPIFourSuit, "SPI_D4_000", 0, 10, false}};
  for (const auto& set : sets) {
    const std::vector<SPIDeck> boards = shippedBoards(set.type, set.file, set.record, 1);
    ASSERT_EQ(boards.size(), 1u) << set.file;
    SPIDeck deck = boards.front();
    SPIPileName from, to;
    SpiderLimits limits;
    if (!set.mustSolve) limits.positions = 300'000;
    for (int step = 0; step <= deck.KnownActionsStepCount(); ++step) {
      if (step % set.stride == 0) {
        SCOPED_TRACE(::testing::Message() << set.file << " step " << step);
        std::string error;
        const auto position = readSpiderPosition(deck, &error);
        ASSERT_TRUE(position) << error;
        const SpiderAnswer answer = solveSpiderPosition(*position, limits);
        EXPECT_NE(answer.verdict, SpiderVerdict::Lost);
        if (set.mustSolve) EXPECT_EQ(answer.verdict, SpiderVerdict::Solved);
        if (answer.verdict == SpiderVerdict::Solved) expectWinningLine(deck, answer);
      }
      if (step < deck.KnownActionsStepCount()) ASSERT_TRUE(deck.DoAction(step, from, to));
    }
  }
}

}  // namespace
}  // namespace dealgen
