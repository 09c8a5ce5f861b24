#include "solver/spider/SpiderLossProof.h"

#include <gtest/gtest.h>

#include <atomic>

#include "solver/spider/SpiderPositionSolver.h"

namespace dealgen {
namespace {

using Card = std::uint8_t;
constexpr Card C(int rank, int suit = 0) { return SpiderPosition::card(rank, suit); }
constexpr int K = 12;

// Four suits, no stock, nothing finished: eight kings and a five and a four on top, everything
// else face up below them. The four may go onto the five, and then nothing moves at all.
SpiderPosition stuckFourSuits() {
  SpiderPosition p;
  p.suits = 4;
  const Card tops[10] = {C(K, 0), C(K, 1), C(K, 2), C(K, 3), C(K, 0), C(K, 1), C(K, 2), C(K, 3), C(4, 0), C(3, 1)};
  // The cards below, bottom first: the rest of the two decks of each suit, dealt round the
  // columns, with nines right under the five and the four so that nothing uncovered helps.
  std::vector<Card> rest;
  for (int suit = 0; suit < 4; ++suit)
    for (int copy = 0; copy < 2; ++copy)
      for (int rank = 0; rank < K; ++rank) {
        const Card c = C(rank, suit);
        if ((c == C(4, 0) && copy == 0) || (c == C(3, 1) && copy == 0) || c == C(8, 2)) continue;
        rest.push_back(c);
      }
  for (std::size_t i = 0; i < rest.size(); ++i) p.faceUp[i % 8].push_back(rest[i]);
  p.faceUp[8] = {C(8, 2), tops[8]};
  p.faceUp[9] = {C(8, 2), tops[9]};
  for (int c = 0; c < 8; ++c) p.faceUp[c].push_back(tops[c]);
  return p;
}

// One suit, seven runs finished, the last run in pieces on three columns with a face-down card.
SpiderPosition lastRunInPieces() {
  SpiderPosition p;
  for (int g = 0; g < 7; ++g) p.foundationFull[g] = true;
  p.faceUp[0] = {C(K), C(11), C(10), C(9)};
  p.faceDown[1] = {C(0)};
  p.faceUp[1] = {C(4), C(3), C(2), C(1)};
  p.faceUp[2] = {C(8), C(7), C(6), C(5)};
  return p;
}

TEST(SpiderLossProof, PositionsAreProvenLostOrWinnableOrLeftOpen) {
  const struct {
    const char* name;
    SpiderPosition position;
    std::size_t bound;
    SpiderProof proof;
  } cases[] = {
      {"stuck, four suits", stuckFourSuits(), 1000, SpiderProof::Lost},
      {"last run in pieces", lastRunInPieces(), 100000, SpiderProof::Winnable},
      {"bound too small for the pieces", lastRunInPieces(), 3, SpiderProof::TooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(checkSpiderPosition(c.position), std::nullopt);
    EXPECT_EQ(proveSpiderLoss(c.position, c.bound), c.proof);
  }
}

TEST(SpiderLossProof, TheSolverReportsTheLossAndACancelledProofClaimsNothing) {
  const SpiderPosition stuck = stuckFourSuits();
  EXPECT_EQ(solveSpiderPosition(stuck).verdict, SpiderVerdict::Lost);
  SpiderLimits noProof;
  noProof.proofPositions = 0;
  EXPECT_EQ(solveSpiderPosition(stuck, noProof).verdict, SpiderVerdict::Unknown);
  std::atomic<bool> cancel{true};
  EXPECT_EQ(proveSpiderLoss(stuck, 1000, &cancel), SpiderProof::TooLarge);
  EXPECT_EQ(solveSpiderPosition(stuck, {}, &cancel).verdict, SpiderVerdict::Unknown);
  // The pieces of the last run are put together by the beams.
  EXPECT_EQ(solveSpiderPosition(lastRunInPieces()).verdict, SpiderVerdict::Solved);
}

}  // namespace
}  // namespace dealgen
