#include "solver/klondike/KlondikeSolver.h"

#include <algorithm>

#include "solver/klondike/KlondikeLineSplicer.h"
#include "solver/klondike/KlondikeLineTightener.h"
#include "solver/klondike/KlondikePath.h"
#include "solver/klondike/KlondikeStuckCards.h"

namespace dealgen {

KlondikeSolver::KlondikeSolver(KlondikeSolverOptions options) : options_(options), table_(18) {
  beam_.setCancel(options_.cancel);
  proof_.setCancel(options_.cancel);
}

int KlondikeSolver::priority(const KlondikeState& s, int steps, int blocked) const {
  return weights_.stepWeight * steps + workLeft(weights_, s, blocked);
}

void KlondikeSolver::push(std::uint32_t node, int prio) {
  auto at = static_cast<std::size_t>(prio);
  if (at >= buckets_.size()) buckets_.resize(at + 1);
  buckets_[at].push_back(node);
  lowest_ = std::min(lowest_, at);
}

bool KlondikeSolver::pop(std::uint32_t& node) {
  while (lowest_ < buckets_.size() && buckets_[lowest_].empty()) ++lowest_;
  if (lowest_ >= buckets_.size()) return false;
  std::vector<std::uint32_t>& bucket = buckets_[lowest_];
  node = bucket.back();
  bucket.pop_back();
  // The board likely popped next lies anywhere in nodes_: its load overlaps this expansion.
  if (!bucket.empty()) {
    const char* next = reinterpret_cast<const char*>(&nodes_[bucket.back()]);
    __builtin_prefetch(next);
    __builtin_prefetch(next + sizeof(SearchNode) - 1);  // a node may straddle two lines
  }
  return true;
}

bool KlondikeSolver::outOfTime() const {
  if (options_.cancel && options_.cancel->load(std::memory_order_relaxed)) return true;
  if (options_.maxSeconds <= 0) return false;
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
  return spent.count() >= options_.maxSeconds;
}

void KlondikeSolver::expand(const KlondikeRules& rules, std::uint32_t index, SearchGoal& goal) {
  const SearchNode node = nodes_[index];
  if (reexpand_ && table_.steps(node.hash) < node.steps) return;  // reached more cheaply since
  KlondikeState s;
  unpackState(node.state, rules.deal(), s);
  if (node.steps + stepsLowerBound(s, draw_) >= goal.steps) {
    goal.cut = true;
    return;
  }
  BlockedCounter blocked(s, node.blocked, rules.deal());
  auto add = [&](const KlondikeState& child, const KlondikeMove& m, int steps, const PackedState& packed,
                 std::uint64_t hash, unsigned changed) {
    if (!table_.improve(hash, reexpand_ ? static_cast<std::uint16_t>(steps) : 0)) return;
    const int childBlocked = weights_.blockedWeight ? blocked.child(child, changed) : 0;
    nodes_.push_back({packed, hash, index, m.pack(), static_cast<std::uint16_t>(steps),
                      static_cast<std::uint8_t>(childBlocked), 0});
    push(static_cast<std::uint32_t>(nodes_.size() - 1), priority(child, steps, childBlocked));
  };
  forEachChild(rules, s, node.state, withCursor_, node.steps, index, goal, add,
               [this](std::uint64_t hash) { table_.prefetch(hash); });
}

void KlondikeSolver::reset() {
  nodes_.clear();
  for (auto& b : buckets_) b.clear();
  lowest_ = 0;
  table_.clear();
}

KlondikeSolver::Run KlondikeSolver::search(const KlondikeRules& rules, const SearchWeights& weights,
                                           std::int64_t limit, int bound, std::int64_t& expansions) {
  reset();
  weights_ = weights;
  KlondikeState s = root_;
  int steps = rules.autoPlay(s);
  PackedState packed;
  std::uint64_t hash = packState(s, packed, withCursor_, draw_);
  table_.improve(hash, static_cast<std::uint16_t>(steps));
  const auto blocked = static_cast<std::uint8_t>(weights.blockedWeight ? blockedCount(s, rules.deal()) : 0);
  nodes_.push_back({packed, hash, kNoParent, 0, static_cast<std::uint16_t>(steps), blocked, 0});
  push(0, priority(s, steps, blocked));

  SearchGoal goal;
  goal.steps = bound;
  Run run;
  std::uint32_t index;
  for (std::int64_t n = 0; n < limit; ++n) {
    if (!pop(index)) {
      run.emptied = true;
      run.exhausted = !goal.cut;
      break;
    }
    if ((n & 255) == 255 && outOfTime()) break;
    ++expansions;
    expand(rules, index, goal);
  }
  if (goal.found) {
    run.solved = true;
    run.steps = goal.steps;
    run.moves = expandLine(rules, root_, lineTo(nodes_, goal));
  }
  return run;
}

// Beams of growing width look for shorter lines, each bounded by the best so far. A beam
// expands at most its width per step of the line, about half the steps hold boards; one
// that would not finish within the budget left is not started. The last one is as wide as
// the budget allows, judged by what the one before cost: the widest beam finds most of the
// shorter lines.
void KlondikeSolver::shortenByBeams(const KlondikeRules& rules, Run& best, int width, std::int64_t& expansions) {
  std::int64_t budget = options_.beamShorteningExpansions;
  if (budget < 0) budget = std::max<std::int64_t>(0, options_.maxExpansions - options_.spliceExpansions - expansions);
  double perWidth = best.steps / 2.0;  // expansions per unit of width, until a beam shows it
  for (; width * perWidth <= budget; width *= 2) {
    if (3 * width * perWidth > budget)  // no room for the next: take all there is
      width = std::max(width, static_cast<int>(budget * 0.9 / perWidth));
    std::int64_t before = expansions;
    BeamResult beam = beam_.search(rules, options_.beamWeights, width, best.steps, budget, expansions);
    budget -= expansions - before;
    perWidth = std::max(1.0, static_cast<double>(expansions - before) / width);
    if (beam.solved) {
      best.steps = beam.steps;
      best.moves = std::move(beam.moves);
    }
    if (beam.complete) {  // a wider beam would search the same boards: no line is shorter
      best.shortest = true;
      return;
    }
  }
}

// The rules the greedy searches play by: lazy talon plays where they are sound.
KlondikeRules KlondikeSolver::greedyRules(const KlondikeRules& rules) const {
  KlondikeRules lazy = rules;
  lazy.setLazyPlays(draw_ == 1 && options_.lazyPlays);
  return lazy;
}

// A greedy search's line is long, and beams seldom solve such a deal at all: searches of the
// weighting that found it, leaning more on the steps each round and bounded by the best
// length so far, look for a shorter one.
void KlondikeSolver::shortenGreedy(const KlondikeRules& rules, Run& best, std::int64_t& expansions) {
  constexpr int kRounds = 4;
  const KlondikeRules lazy = greedyRules(rules);
  reexpand_ = true;  // the steps count now
  for (int round = 1; round <= kRounds; ++round) {
    SearchWeights w = solvedWith_;
    w.stepWeight += round;
    Run run = search(lazy, w, options_.shorteningExpansions / kRounds, best.steps, expansions);
    if (run.solved && run.steps < best.steps) best = std::move(run);
  }
  reexpand_ = options_.reexpand;
}

// Shortens the first line found (`width`: the beam that found it, 0 for a greedy search),
// then moves talon plays where that saves presses.
void KlondikeSolver::shortenLine(const KlondikeRules& rules, Run& best, int width, std::int64_t& expansions) {
  withCursor_ = true;
  if (width)
    shortenByBeams(rules, best, 2 * width, expansions);
  else
    shortenGreedy(rules, best, expansions);
  best.moves = KlondikeLineTightener(rules).tighten(best.moves);
  if (!best.shortest) {
    const std::int64_t budget = std::max<std::int64_t>(0, options_.maxExpansions - expansions);
    best.moves = KlondikeLineSplicer(rules, options_.splicePerBoard).shorten(best.moves, budget, expansions);
  }
  best.steps = stepsOf(best.moves);
}

// A beam that dropped no board and met no solution has searched every line: no solution.
KlondikeSolver::Run KlondikeSolver::solveByBeams(const KlondikeRules& rules, std::int64_t& expansions, int& width) {
  for (int w : options_.solvingBeams) {
    std::int64_t left = options_.maxExpansions - expansions;
    if (left <= 0 || outOfTime()) break;
    BeamResult beam = beam_.search(rules, options_.beamWeights, w, options_.maxSteps + 1, left, expansions);
    if (beam.solved || (beam.complete && !beam.cut)) {
      width = w;
      Run run{beam.solved, !beam.solved, beam.steps, std::move(beam.moves)};
      run.shortest = beam.solved && beam.complete;
      return run;
    }
  }
  return {};
}

KlondikeSolver::Run KlondikeSolver::solveByPortfolio(const KlondikeRules& rules, std::int64_t& expansions,
                                                     bool& exhausted) {
  // Under draw one every turn of the stock can be reached from every other, so the cursor
  // does not decide whether a board can be won: merging those boards shrinks the search.
  withCursor_ = draw_ != 1;
  const KlondikeRules lazy = greedyRules(rules);
  if (options_.portfolio.empty()) return {};
  for (std::int64_t slice = options_.firstSlice;; slice *= options_.sliceGrowth) {
    for (const SearchWeights& w : options_.portfolio) {
      std::int64_t left = searchBudget_ - expansions;
      if (left <= 0 || outOfTime()) return {};
      Run run = search(lazy, w, std::min(slice, left), options_.maxSteps + 1, expansions);
      if (run.solved) {
        solvedWith_ = w;
        return run;
      }
      if (run.exhausted) {
        exhausted = true;
        return run;
      }
      if (run.emptied) return {};  // every board within the step bound searched: no line fits it
    }
  }
}

// Whatever the solving searches left of the budget goes to a search that only has to cover
// every board. A win it meets may be longer than the step bound: solve() shortens it and
// keeps it when it then fits.
KlondikeSolver::Run KlondikeSolver::proveLoss(const KlondikeRules& rules, std::int64_t& expansions) {
  const std::int64_t left = options_.maxExpansions - expansions;
  if (options_.proofShare <= 0 || left <= 0 || outOfTime()) return {};
  proof_.setOrder(options_.proofOrder);
  LossProofResult proof = proof_.search(greedyRules(rules), root_, left, expansions);
  Run run;
  run.exhausted = proof.exhausted;
  if (proof.solved) {
    run.solved = true;
    run.steps = proof.steps;
    run.moves = std::move(proof.moves);
    solvedWith_ = options_.portfolio.empty() ? options_.beamWeights : options_.portfolio.front();
  }
  return run;
}

namespace {

// Books the expansions and time since the last phase ended to the phase ending now.
class PhaseClock {
 public:
  explicit PhaseClock(KlondikeSolveResult& result) : result_(result) {}
  void end(KlondikeSpend::Phase phase, bool decided) {
    const auto now = std::chrono::steady_clock::now();
    result_.spend.expansions[phase] += result_.expansions - expansions_;
    result_.spend.seconds[phase] += std::chrono::duration<double>(now - since_).count();
    if (decided) result_.spend.decidedBy = phase;
    since_ = now;
    expansions_ = result_.expansions;
  }

 private:
  KlondikeSolveResult& result_;
  std::chrono::steady_clock::time_point since_ = std::chrono::steady_clock::now();
  std::int64_t expansions_ = result_.expansions;
};

}  // namespace

KlondikeSolveResult KlondikeSolver::solve(const KlondikeDeal& deal) {
  start_ = std::chrono::steady_clock::now();
  KlondikeRules rules(deal, options_.partialRuns);
  draw_ = deal.draw;
  root_ = initialState(deal);
  reexpand_ = options_.reexpand;

  KlondikeSolveResult result;
  searchBudget_ = options_.maxExpansions - static_cast<std::int64_t>(options_.proofShare * options_.maxExpansions);
  KlondikeState settled = root_;
  rules.autoPlay(settled);
  if (isTriviallyWon(settled)) {  // searches look at children only: a won root has none to find
    result.solved = true;
    result.moves = expandLine(rules, root_, {});
    result.steps = result.firstSolutionSteps = stepsOf(result.moves);
    return result;
  }
  if (hasStuckCards(settled, deal, options_.partialRuns)) {  // lost before any search
    result.exhausted = true;
    return result;
  }
  int width = 0;
  PhaseClock clock(result);
  Run best = solveByBeams(rules, result.expansions, width);
  clock.end(KlondikeSpend::Beams, best.solved || best.exhausted);
  if (!best.solved && !best.exhausted) {
    best = solveByPortfolio(rules, result.expansions, best.exhausted);
    clock.end(KlondikeSpend::Greedy, best.solved || best.exhausted);
  }
  if (!best.solved && !best.exhausted) {
    best = proveLoss(rules, result.expansions);
    clock.end(KlondikeSpend::Proof, best.solved || best.exhausted);
  }
  result.exhausted = best.exhausted;
  if (!best.solved) return result;
  result.firstSolutionSteps = best.steps;
  if (!options_.shortenLines) best.steps = stepsOf(best.moves);
  if (options_.shortenLines || best.steps > options_.maxSteps) shortenLine(rules, best, width, result.expansions);
  clock.end(KlondikeSpend::Shortening, false);
  if (best.steps > options_.maxSteps) {  // a proof's win that no shortening brought within the bound
    result.spend.decidedBy = KlondikeSpend::kPhases;
    return result;
  }
  result.solved = true;
  result.shortestProven = best.shortest;
  result.steps = best.steps;
  result.moves = std::move(best.moves);
  return result;
}

KlondikeSolverOptions KlondikeSolverOptions::forDraw(int draw) {
  KlondikeSolverOptions o;
  if (draw == 1) return o;
  // Under draw three the stock weights mislead the beams, and a wide beam solves the hard
  // deals for fewer expansions than the greedy searches.
  o.solvingBeams = {100, 400, 3200};
  o.beamWeights = {0, 3, 3, 0, 1, 0, 1};
  o.portfolio = drawThreePortfolio();
  o.firstSlice = 4000;
  o.sliceGrowth = 6;
  o.maxExpansions = 250000;
  o.proofShare = 0.85;
  o.proofOrder = {0, 3, 3, 1, 2, 1, 1};
  return o;
}

// Under draw three the beams alone spend more than 15 % of a budget of about a second, so at
// the library's split the greedy searches never run; they are cheap per expansion and solve
// deals the beams and the proof leave in that time. Apart from forDraw: the library's files
// stay as they are.
KlondikeSolverOptions KlondikeSolverOptions::forJudging(int draw) {
  KlondikeSolverOptions o = forDraw(draw);
  if (draw != 1) o.proofShare = 0.55;
  return o;
}

// Each of these solves deals the others miss within their slice.
std::vector<SearchWeights> KlondikeSolverOptions::drawOnePortfolio() {
  return {{1, 6, 6, 3, 0, 6}, {2, 3, 3, 2, 0, 4}, {1, 5, 5, 1, 2, 2, 1}};
}

std::vector<SearchWeights> KlondikeSolverOptions::drawThreePortfolio() {
  return {{2, 3, 3, 2, 0, 4}, {1, 4, 4, 1, 3, 4}, {1, 6, 6, 3, 0, 6}, {1, 3, 3, 2, 0, 3},
          {1, 3, 1, 1, 3, 4}, {1, 3, 3, 0, 0, 4}, {1, 4, 4, 1, 0, 4}};
}

}  // namespace dealgen
