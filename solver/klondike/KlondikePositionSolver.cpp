/*
 * Turns a position and its limits into a deal and solver options, runs one search, and reports a
 * verdict, with the winning line as moves and as game actions.
 */
#include "solver/klondike/KlondikePositionSolver.h"

#include <algorithm>

#include "solver/klondike/KlondikeActions.h"
#include "solver/klondike/KlondikeSolver.h"

namespace dealgen {

KlondikeAnswer solveKlondikePosition(const KlondikePosition& position, const KlondikeLimits& limits,
                                     const std::atomic<bool>* cancel) {
  KlondikeAnswer answer;
  const KlondikeDeal deal = makeKlondikeDeal(position);
  KlondikeSolverOptions options = KlondikeSolverOptions::forJudging(position.draw);
  options.maxExpansions = limits.expansions;
  options.partialRuns = !limits.wholeRunsOnly;
  // Zero or a negative bound becomes 1, and the cap of 60000 fits the 16-bit step count in
  // SearchNode.
  options.maxSteps = std::clamp(limits.maxSteps, 1, 60000);
  options.cancel = cancel;
  if (limits.proofShare >= 0) options.proofShare = limits.proofShare;
  options.shortenLines = limits.shortenLine;
  KlondikeSolver solver(options);
  KlondikeSolveResult result = solver.solve(deal);
  answer.expansions = result.expansions;
  answer.spend = result.spend;
  // Read only after the search, so a flag raised just as it ends counts too: a win still stands,
  // but an exhausted search then stays Unknown instead of Lost.
  answer.cancelled = cancel && cancel->load(std::memory_order_relaxed);
  if (result.solved) {
    answer.verdict = KlondikeVerdict::Solved;
    answer.moves = std::move(result.moves);
    answer.actions = toKlondikeActions(deal, answer.moves);
    answer.steps = result.steps;
    answer.shortestProven = result.shortestProven;
  } else if (result.exhausted && !answer.cancelled) {
    answer.verdict = KlondikeVerdict::Lost;
  }
  return answer;
}

}  // namespace dealgen
