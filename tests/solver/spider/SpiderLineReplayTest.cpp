#include "solver/spider/SpiderLineReplay.h"

#include <gtest/gtest.h>

#include <random>

#include "solver/spider/SpiderDeckPosition.h"
#include "solver/spider/SpiderPositionSolver.h"
#include "solver/spider/SpiderSolutionEncoder.h"
#include "spider/SPIDeck.h"
#include "tests/solver/spider/SpiderShippedBoards.h"

namespace dealgen {
namespace {

using VOK::SPIDER::SPIDeck;
using VOK::SPIDER::SPIPileName;
using VOK::SPIDER::SPIType;

constexpr std::uint8_t OneSuit(int rank) { return SpiderPosition::card(rank, 0); }
constexpr int kKing = 12;

std::uint8_t tableau(int from, int to) { return static_cast<std::uint8_t>(spiderTableauAction(from, to)); }

// One suit, seven runs home, the last run in two pieces: king to seven on column 0, six to ace
// on column 1.
SpiderBoard lastRunInTwoPieces() {
  SpiderPosition p;
  for (int g = 0; g < 7; ++g) p.foundationFull[g] = true;
  for (int r = kKing; r >= 6; --r) p.faceUp[0].push_back(OneSuit(r));
  for (int r = 5; r >= 0; --r) p.faceUp[1].push_back(OneSuit(r));
  return SpiderBoard(p);
}

TEST(SpiderLineReplay, MovesThatNoLongerFitAreLeftOutAndOnlyAWinIsALine) {
  const struct {
    const char* name;
    std::vector<std::uint8_t> actions;
    int skip;
    std::optional<std::size_t> played;  // moves of the winning line, nothing when it does not win
  } cases[] = {
      {"the winning move", {tableau(1, 0)}, 0, 1},
      {"a foundation step and a move onto a lower card left out", {7, tableau(0, 1), tableau(1, 0)}, 0, 1},
      {"a move from an empty column left out", {tableau(4, 0), tableau(1, 0)}, 0, 1},
      {"a row while none is left", {kSpiderDealAction, tableau(1, 0)}, 0, 1},
      {"the winning move skipped", {tableau(1, 0)}, 1, std::nullopt},
      {"a move that fits, skipped", {tableau(1, 2), tableau(1, 0)}, 1, 1},
      {"the first move played too: the ace is left behind", {tableau(1, 2), tableau(1, 0)}, 0, std::nullopt},
      {"a whole column into an empty one takes its top card", {tableau(1, 2), tableau(1, 0), tableau(2, 0)}, 0, 3},
      {"a line that never wins", {tableau(1, 2), tableau(2, 3)}, 0, std::nullopt},
      {"no line", {}, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto line = replayEarlierLine(lastRunInTwoPieces(), SpiderSolution{c.actions, {}}, c.skip);
    ASSERT_EQ(line.has_value(), c.played.has_value());
    if (!line) continue;
    EXPECT_EQ(line->size(), *c.played);
    SpiderBoard board = lastRunInTwoPieces();
    for (const SpiderMove& move : *line) board.apply(move);
    EXPECT_TRUE(board.won());
  }
}

// A budget no search gets anywhere with, and no proof: only the earlier line can answer.
SpiderLimits noSearch() {
  SpiderLimits limits;
  limits.positions = 1;
  limits.proofPositions = 0;
  return limits;
}

// After the player made the first move of the last verdict's line, the rest of it answers the
// next question with no search, and it wins on the rules board; at every step of a stored
// solution of each suit count.
TEST(SpiderLineReplay, TheRestOfAFollowedLineAnswersWithoutASearch) {
  const struct {
    SPIType type;
    const char* file;
  } sets[] = {{SPIType::SPIOneSuit, "SPI_D1_000"}, {SPIType::SPITwoSuit, "SPI_D2_000"}, {SPIType::SPIFourSuit, "SPI_D4_000"}};
  for (const auto& set : sets) {
    const std::vector<SPIDeck> boards = shippedBoards(set.type, set.file, 3, 1);
    ASSERT_EQ(boards.size(), 1u) << set.file;
    SPIDeck deck = boards.front();
    SPIPileName from, to;
    for (int step = 0; step < deck.KnownActionsStepCount(); ++step) {
      const SpiderSolution earlier = storedSolutionFrom(deck, step);
      ASSERT_TRUE(deck.DoAction(step, from, to));
      SCOPED_TRACE(::testing::Message() << set.file << " step " << step + 1);
      std::string error;
      const auto position = readSpiderPosition(deck, &error);
      ASSERT_TRUE(position) << error;
      const SpiderAnswer answer = solveSpiderPosition(*position, noSearch(), nullptr, &earlier);
      ASSERT_EQ(answer.verdict, SpiderVerdict::Solved);
      EXPECT_EQ(answer.positions, 0u);
      expectWinningLine(deck, answer);
    }
  }
}

// Whatever line the question is given (another deal's, noise, rows only), a winnable verdict
// comes only with a line that wins on the rules board, and a line that cannot win leaves the
// verdict to the search.
TEST(SpiderLineReplay, NoLineGivenMakesAFalseWitness) {
  const std::vector<SPIDeck> boards = shippedBoards(SPIType::SPIFourSuit, "SPI_D4_000", 0, 2);
  ASSERT_EQ(boards.size(), 2u);
  std::mt19937 random(5);
  std::vector<std::uint8_t> noise(300);
  for (std::uint8_t& a : noise) a = static_cast<std::uint8_t>(random() % 256);
  const struct {
    const char* name;
    SpiderSolution line;
  } lines[] = {
      {"another deal's solution", storedSolutionFrom(boards[1], 0)},
      {"noise", {noise, {}}},
      {"rows only", {std::vector<std::uint8_t>(5, kSpiderDealAction), {}}},
      {"foundation steps only", {{0, 7, 15, 23}, {}}},
  };
  SPIDeck deck = boards[0];
  SPIPileName from, to;
  for (int step = 0; step <= deck.KnownActionsStepCount(); ++step) {
    if (step % 25 == 0 || step == deck.KnownActionsStepCount()) {
      const auto position = readSpiderPosition(deck);
      ASSERT_TRUE(position);
      for (const auto& given : lines) {
        SCOPED_TRACE(::testing::Message() << given.name << " at step " << step);
        const SpiderAnswer answer = solveSpiderPosition(*position, noSearch(), nullptr, &given.line);
        const bool wonAlready = step == deck.KnownActionsStepCount();
        EXPECT_EQ(answer.verdict, wonAlready ? SpiderVerdict::Solved : SpiderVerdict::Unknown);
        if (answer.verdict == SpiderVerdict::Solved) expectWinningLine(deck, answer);
      }
    }
    if (step < deck.KnownActionsStepCount()) ASSERT_TRUE(deck.DoAction(step, from, to));
  }
}

}  // namespace
}  // namespace dealgen
