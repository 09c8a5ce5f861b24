#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "solver/klondike/KlondikeBeamSearch.h"
#include "solver/klondike/KlondikeHeuristic.h"
#include "solver/klondike/KlondikeLossProof.h"
#include "solver/klondike/KlondikeMove.h"
#include "solver/klondike/KlondikePacked.h"
#include "solver/klondike/KlondikeRules.h"
#include "solver/klondike/KlondikeSearchNode.h"
#include "solver/klondike/KlondikeSpend.h"
#include "solver/TranspositionTable.h"

namespace dealgen {

struct KlondikeSolverOptions {
  std::int64_t maxExpansions = 300000;  // the deterministic budget per deal
  double maxSeconds = 0;                // an additional wall-clock budget; 0 = none
  // First beams of these widths: cheap, and their solutions are short.
  std::vector<int> solvingBeams{100, 400};
  SearchWeights beamWeights{0, 3, 3, 1, 1, 1, 1};
  // Then greedy searches tried in turn, each for a slice of expansions; the slices grow by
  // `sliceGrowth` per round until the budget is spent. Search times are heavy-tailed and
  // differ between weightings, so short restarts solve more deals than one long search.
  std::vector<SearchWeights> portfolio = drawOnePortfolio();
  std::int64_t firstSlice = 12500;
  int sliceGrowth = 4;
  // Under draw one the greedy searches play talon cards to the tableau only while a run
  // could follow them there (see KlondikeRules::setLazyPlays).
  bool lazyPlays = true;
  // Whether a greedy search expands a board again when it meets it in fewer steps. Those
  // searches hunt for any solution (the beams shorten it after), so once is enough.
  bool reexpand = false;
  // Once solved, a shorter line is looked for, bounded by the best length so far: for a
  // greedy search's line by greedy searches leaning more on the steps, within
  // `shorteningExpansions`; for a beam's line by beams of doubling width from twice the one
  // that solved, within `beamShorteningExpansions`, below 0: what the deal left of
  // `maxExpansions` (most deals are solved by the first beams for a small part of it, and
  // wider beams then take 3-4 steps off the mean). Then talon plays are moved where that
  // saves presses.
  std::int64_t shorteningExpansions = 40000;
  // Off when only the verdict is wanted: the first line found stands unless it is too long.
  bool shortenLines = true;
  std::int64_t beamShorteningExpansions = -1;
  // Last, each board of the line is searched around for a shorter way to a later board of
  // it (KlondikeLineSplicer), `splicePerBoard` expansions each, within what the deal left of
  // its budget; the wider beams leave it at least `spliceExpansions`.
  std::int64_t spliceExpansions = 0;
  int splicePerBoard = 1500;
  // The part of `maxExpansions` kept for a search proving the loss (KlondikeLossProof) when
  // beams and greedy searches have not decided the deal; 0: none. The proof also meets wins
  // the greedy searches miss (three quarters under draw one decided 5 more of the 53 deals
  // left at 1 s, but was not surveyed on all deals).
  double proofShare = 0.5;
  // The weights that order the loss proof's children (least work first). A winnable deal is
  // won by whichever line the proof tries first, so the order decides how soon; a lost deal
  // is searched to the end in any order. Tuned on the deals winnable only with 10x the budget.
  SearchWeights proofOrder{0, 3, 3, 2, 2, 3, 0};
  int maxSteps = 255;          // the library's limit; at most 60,000
  bool partialRuns = false;    // the game's rules: part of a run may move too (the library's do not)
  // Set from another thread to stop the search soon: it then reports what it has.
  const std::atomic<bool>* cancel = nullptr;

  // The searches tuned for draw one or draw three, with the default budgets (the library's).
  static KlondikeSolverOptions forDraw(int draw);
  // The same with the budget split the position solver judges a board by.
  static KlondikeSolverOptions forJudging(int draw);
  static std::vector<SearchWeights> drawOnePortfolio();
  static std::vector<SearchWeights> drawThreePortfolio();
};

struct KlondikeSolveResult {
  bool solved = false;
  bool exhausted = false;           // a search covered the whole reachable space: no solution
  std::vector<KlondikeMove> moves;  // every move in order, forced home moves included
  int steps = 0;
  int firstSolutionSteps = 0;
  bool shortestProven = false;  // no line of the solver's moves is shorter (a complete beam)
  std::int64_t expansions = 0;
  KlondikeSpend spend;
};

// Best-first searches over the compact board with a transposition table.
class KlondikeSolver {
 public:
  explicit KlondikeSolver(KlondikeSolverOptions options = {});
  KlondikeSolveResult solve(const KlondikeDeal& deal);

 private:
  struct Run {
    bool solved = false;
    bool exhausted = false;
    int steps = 0;
    std::vector<KlondikeMove> moves;
    bool emptied = false;  // the search ran out of boards (exhausted, unless the bound cut some)
    bool shortest = false;  // a beam that dropped no board showed no line is shorter
  };

  // One search with the given weights, at most `limit` expansions, for solutions shorter
  // than `bound` steps.
  Run search(const KlondikeRules& rules, const SearchWeights& weights, std::int64_t limit, int bound,
             std::int64_t& expansions);
  void reset();
  // `blocked`: the board's blockedCount, when the weights use it.
  int priority(const KlondikeState& s, int steps, int blocked) const;
  void push(std::uint32_t node, int prio);
  bool pop(std::uint32_t& node);
  void expand(const KlondikeRules& rules, std::uint32_t index, SearchGoal& goal);
  bool outOfTime() const;
  Run solveByBeams(const KlondikeRules& rules, std::int64_t& expansions, int& width);
  Run solveByPortfolio(const KlondikeRules& rules, std::int64_t& expansions, bool& exhausted);
  Run proveLoss(const KlondikeRules& rules, std::int64_t& expansions);
  KlondikeRules greedyRules(const KlondikeRules& rules) const;
  void shortenLine(const KlondikeRules& rules, Run& best, int width, std::int64_t& expansions);
  void shortenByBeams(const KlondikeRules& rules, Run& best, int width, std::int64_t& expansions);
  void shortenGreedy(const KlondikeRules& rules, Run& best, std::int64_t& expansions);

  KlondikeSolverOptions options_;
  SearchWeights weights_;
  std::vector<SearchNode> nodes_;
  std::vector<std::vector<std::uint32_t>> buckets_;
  std::size_t lowest_ = 0;
  TranspositionTable table_;
  KlondikeBeamSearch beam_;
  KlondikeLossProof proof_;
  std::int64_t searchBudget_ = 0;  // for beams and greedy searches, the rest for the proof
  int draw_ = 1;
  bool reexpand_ = false;
  SearchWeights solvedWith_;
  bool withCursor_ = true;  // false: boards differing only in the cursor count as one
  KlondikeState root_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace dealgen
