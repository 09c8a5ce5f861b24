#include "solver/spider/SpiderPositionSolver.h"

#include <algorithm>

#include "solver/spider/SpiderLineReplay.h"
#include "solver/spider/SpiderLossProof.h"
#include "solver/spider/SpiderSolutionEncoder.h"
#include "solver/spider/SpiderSolver.h"

namespace dealgen {

namespace {

// The encoder numbers foundations by runs done; the game takes a run to an empty pile, here
// the lowest one left.
void useEmptyPiles(const SpiderPosition& position, SpiderSolution& solution) {
  std::vector<int> empty;
  for (int g = 0; g < SpiderPosition::kFoundations; ++g)
    if (!position.foundationFull[g]) empty.push_back(g);
  const int done = position.runsDone();
  for (std::uint8_t& action : solution.actions) {
    if (action >= 80) continue;  // tableau moves and the deal
    const int from = action / 8, foundation = 7 - action % 8;
    action = static_cast<std::uint8_t>(spiderFoundationAction(from, empty[static_cast<std::size_t>(foundation - done)]));
  }
}

// The earlier line from here, its first move kept (the player made another move) or left out
// (the player made that one): the shorter of the two that still wins.
std::optional<std::vector<SpiderMove>> replayShortest(const SpiderBoard& start, const SpiderSolution& line) {
  auto best = replayEarlierLine(start, line, 1);
  auto kept = replayEarlierLine(start, line, 0);
  if (kept && (!best || kept->size() < best->size())) best = std::move(kept);
  return best;
}

}  // namespace

SpiderAnswer solveSpiderPosition(const SpiderPosition& position, const SpiderLimits& limits,
                                 const std::atomic<bool>* cancel, const SpiderSolution* earlierLine) {
  SpiderAnswer answer;
  SpiderBoard start(position);
  // Runs finished on the table go home first, each a step of its own.
  const int doneBefore = start.runsDone();
  const unsigned finished = start.takeCompletedRuns();
  SearchBudget budget(1e9, limits.positions);
  budget.setCancel(cancel);
  std::vector<SpiderMove> moves;
  std::optional<std::vector<SpiderMove>> replayed;
  if (!start.won() && earlierLine) replayed = replayShortest(start, *earlierLine);
  if (replayed) {
    moves = std::move(*replayed);
  } else if (!start.won()) {
    int width = 0;
    const int maxMoves = position.suits == 1 ? std::min(limits.maxMoves, 247) : limits.suitedMaxMoves;
    auto line = findSpiderLine(start, position.suits, spiderWeightsFor(position.suits), maxMoves, budget, width);
    answer.positions = budget.spent();
    answer.cancelled = cancel && cancel->load(std::memory_order_relaxed);
    if (!line) {
      // With rows left to deal the reachable positions are nearly always beyond any small bound:
      // the proof would only spend the time of a question that ends unknown anyway.
      if (!answer.cancelled && limits.proofPositions > 0 && position.rows.empty() &&
          proveSpiderLoss(position, limits.proofPositions, cancel) == SpiderProof::Lost)
        answer.verdict = SpiderVerdict::Lost;
      answer.cancelled = cancel && cancel->load(std::memory_order_relaxed);
      return answer;
    }
    moves = shortenSpiderLine(start, *line, budget);
  }
  answer.verdict = SpiderVerdict::Solved;
  answer.positions = budget.spent();
  int foundation = doneBefore;
  for (int c = 0; c < SpiderBoard::kColumns; ++c)
    if (finished >> c & 1) answer.solution.actions.push_back(static_cast<std::uint8_t>(spiderFoundationAction(c, foundation++)));
  SpiderSolution rest = encodeSpiderSolution(start, moves);
  const auto offset = static_cast<std::uint8_t>(answer.solution.actions.size());
  answer.solution.actions.insert(answer.solution.actions.end(), rest.actions.begin(), rest.actions.end());
  for (std::uint8_t step : rest.oneCardSteps) answer.solution.oneCardSteps.push_back(static_cast<std::uint8_t>(step + offset));
  useEmptyPiles(position, answer.solution);
  return answer;
}

}  // namespace dealgen
