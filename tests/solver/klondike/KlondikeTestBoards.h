#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "solver/klondike/KlondikeLossProof.h"
#include "solver/klondike/KlondikeState.h"

namespace dealgen::testing {

inline constexpr int kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
// A card by its rank, ace = 1 .. king = 13, and suit.
constexpr SolverCard cardOf(int rank, int suit) { return static_cast<SolverCard>(4 * (rank - 1) + suit); }

// The face-down and face-up cards (bottom first) of one column of a board made for a test.
struct Column {
  int index;
  std::vector<SolverCard> down, up;
};

// Runs `proof` from the deal's start for at most `budget` expansions: it must win exactly when
// `winnable` and run out of boards otherwise, and its line, home moves and cards brought down
// included, must replay to a won board.
inline void expectProofVerdict(KlondikeLossProof& proof, const KlondikeRules& rules, const KlondikeDeal& deal,
                               bool winnable, std::int64_t budget, const std::string& where) {
  std::int64_t expansions = 0;
  const LossProofResult result = proof.search(rules, deal.start, budget, expansions);
  EXPECT_EQ(result.solved, winnable) << where;
  EXPECT_EQ(result.exhausted, !winnable) << where;
  if (!result.solved) return;
  KlondikeState s = deal.start;
  for (const KlondikeMove& m : result.moves) rules.apply(s, m);
  EXPECT_EQ(foundationCount(s), 52) << where;
}

}  // namespace dealgen::testing
