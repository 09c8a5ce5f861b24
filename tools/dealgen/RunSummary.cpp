/*
 * Accumulates solver outcomes one at a time and turns them into averages and rates for the closing
 * report. Every outcome adds to the tried count and solver time, while step figures come only from
 * those that carry a record. Ratios fall back to 0 when nothing was tried, solved or timed, so an
 * empty run can still be printed.
 */
#include "tools/dealgen/RunSummary.h"

#include <algorithm>
#include <numeric>

namespace dealgen {

void RunSummary::add(const SolveOutcome& outcome) {
  ++tried_;
  busySeconds_ += outcome.seconds;
  expansions_ += outcome.expansions;
  if (!outcome.rejected.empty()) ++rejected_;
  if (outcome.tooLong) ++tooLong_;
  // An outcome without a record ends here, which keeps steps_ at exactly one entry per solved
  // deal.
  if (!outcome.record) {
    if (outcome.provenUnsolvable) ++proven_;
    return;
  }
  ++solved_;
  firstSteps_ += outcome.firstSteps;
  steps_.push_back(static_cast<int>(outcome.record->actions.size()));
}

double RunSummary::meanSteps() const {
  // The 0.0 start value makes the sum a double; an int start would add up in int.
  return steps_.empty() ? 0 : std::accumulate(steps_.begin(), steps_.end(), 0.0) / static_cast<double>(steps_.size());
}

int RunSummary::medianSteps() const {
  if (steps_.empty()) return 0;
  std::vector<int> sorted = steps_;
  // Works on a copy because nth_element reorders its input. It settles only the middle position,
  // and an even count takes the upper middle: 10, 20, 30, 40 gives index 2, so 30.
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
  return sorted[sorted.size() / 2];
}

int RunSummary::maxSteps() const { return steps_.empty() ? 0 : *std::max_element(steps_.begin(), steps_.end()); }

void RunSummary::print(std::FILE* out, RuleSet rules, double wallSeconds, int jobs) const {
  // The unsolved figure is everything tried but not solved, so deals proven unsolvable are part of
  // it, not an addition to it.
  std::fprintf(out, "%s: deals tried %d, solved %d, unsolved within the budget %d (%d proven unsolvable", ruleSetInfo(rules).option,
               tried_, solved_, tried_ - solved_, proven_);
  if (rejected_) std::fprintf(out, ", %d solutions refused by the rules board", rejected_);
  if (tooLong_) std::fprintf(out, ", %d solved only in lines longer than 255 steps", tooLong_);
  std::fprintf(out, "), solve rate %.1f %%\n", 100 * solveRate());
  double firstMean = solved_ ? static_cast<double>(firstSteps_) / solved_ : 0;
  std::fprintf(out, "%s: steps mean %.1f, median %d, max %d (first found: mean %.1f)\n", ruleSetInfo(rules).option,
               meanSteps(), medianSteps(), maxSteps(), firstMean);
  std::fprintf(out, "%s: %.2f solved deals per second per core (%.1f s wall clock, %d jobs, %.1f s solver time)\n",
               ruleSetInfo(rules).option, solvedPerCoreSecond(), wallSeconds, jobs, busySeconds_);
  if (expansions_ > 0)
    std::fprintf(out, "%s: %.0f %s per deal, %.0f per second of solver time\n", ruleSetInfo(rules).option,
                 tried_ ? static_cast<double>(expansions_) / tried_ : 0.0,
                 isSpider(rules) ? "generated positions" : "search expansions",
                 busySeconds_ > 0 ? static_cast<double>(expansions_) / busySeconds_ : 0.0);
}

}  // namespace dealgen
