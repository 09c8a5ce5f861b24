/*
 * Finds a Klondike solution by best-first search and then looks for a shorter one. solve restarts
 * search with one weight set after another, giving them larger expansion slices in later rounds
 * until one wins, the space is exhausted or the budget ends. search pops boards from priority
 * buckets, expand adds their children, and path turns the winning node into a complete move list.
 * The node list, buckets and table are emptied at the start of a search, so its moves are built
 * before it returns.
 */
#include "tools/dealgen/KlondikeSolver.h"

#include <algorithm>
#include <limits>

namespace dealgen {

namespace {
constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();
}

KlondikeSolver::KlondikeSolver(KlondikeSolverOptions options) : options_(options), table_(18) {}

// Every card not home takes a step, and every stock card not yet turned in this pass a press.
int KlondikeSolver::lowerBound(const KlondikeState& s) const {
  int unturned = s.deckLen - s.cursor;
  // With draw 3, 20 cards home and 10 stock cards unturned this gives 32 + 12 / 3 = 36; the added
  // draw_ - 1 rounds the presses up.
  return 52 - foundationCount(s) + (unturned + draw_ - 1) / draw_;
}

// Tableau cards that must leave their column before going home: a lower card of the same
// suit lies somewhere beneath them.
int KlondikeSolver::blockedCount(const KlondikeState& s) const {
  int blocked = 0;
  for (int c = 0; c < kColumns; ++c) {
    std::array<int, 4> lowest{13, 13, 13, 13};
    auto visit = [&](SolverCard card) {
      int& low = lowest[suitOf(card)];
      if (low < rankOf(card)) ++blocked;
      else low = rankOf(card);
    };
    for (int i = 0; i < s.down[c]; ++i) visit(deal_->columnCards[columnStart(c) + i]);
    for (int i = 0; i < s.upLen[c]; ++i) visit(s.up[c][i]);
  }
  return blocked;
}

int KlondikeSolver::priority(const KlondikeState& s, int steps) const {
  int blocked = weights_.blockedWeight ? weights_.blockedWeight * blockedCount(s) : 0;
  return blocked + weights_.stepWeight * steps + weights_.homeWeight * (52 - foundationCount(s)) +
         weights_.downWeight * faceDownCount(s) + weights_.stockWeight * (s.deckLen - s.cursor);
}

// The priority is used directly as an index, so it must not be negative.
void KlondikeSolver::push(std::uint32_t node, int prio) {
  auto at = static_cast<std::size_t>(prio);
  if (at >= buckets_.size()) buckets_.resize(at + 1);
  buckets_[at].push_back(node);
  lowest_ = std::min(lowest_, at);
}

bool KlondikeSolver::pop(std::uint32_t& node) {
  while (lowest_ < buckets_.size() && buckets_[lowest_].empty()) ++lowest_;
  if (lowest_ >= buckets_.size()) return false;
  // Taking the newest of equal priority lets the search follow one line deeper before it turns to
  // the siblings.
  node = buckets_[lowest_].back();
  buckets_[lowest_].pop_back();
  return true;
}

bool KlondikeSolver::outOfTime() const {
  if (options_.maxSeconds <= 0) return false;
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start_;
  return spent.count() >= options_.maxSeconds;
}

void KlondikeSolver::expand(const KlondikeRules& rules, std::uint32_t index, Goal& goal) {
  // A copy, because push_back below can move the contents of nodes_ while the loop still needs
  // these values.
  const Node node = nodes_[index];
  if (table_.steps(node.hash) < node.steps) return;  // reached more cheaply since
  KlondikeState s;
  unpackState(node.state, rules.deal(), s);
  if (node.steps + lowerBound(s) >= goal.steps) return;
  MoveList moves;
  int n = rules.generate(s, moves);
  for (int i = 0; i < n; ++i) {
    KlondikeState child = s;
    rules.apply(child, moves[i]);
    int steps = node.steps + moves[i].steps() + rules.autoPlay(child);
    int bound = steps + lowerBound(child);
    if (bound >= goal.steps) continue;
    // path finishes such a board with one step per remaining card, so the lower bound is the
    // line's real length. Later boards must beat it: with a goal of 100, a bound of 100 is
    // dropped.
    if (isTriviallyWon(child)) {
      goal = {index, moves[i], bound, true};
      continue;
    }
    PackedState packed;
    std::uint64_t hash = packState(child, packed);
    if (!table_.improve(hash, static_cast<std::uint16_t>(steps))) continue;
    nodes_.push_back({packed, hash, index, moves[i].pack(), static_cast<std::uint16_t>(steps)});
    push(static_cast<std::uint32_t>(nodes_.size() - 1), priority(child, steps));
  }
}

std::vector<KlondikeMove> KlondikeSolver::path(const KlondikeRules& rules, const Goal& goal) const {
  std::vector<KlondikeMove> macro{goal.move};
  for (std::uint32_t i = goal.parent; nodes_[i].parent != kNoParent; i = nodes_[i].parent)
    macro.push_back(KlondikeMove::unpack(nodes_[i].move));
  std::reverse(macro.begin(), macro.end());

  std::vector<KlondikeMove> out;
  auto record = [&out](const KlondikeMove& m) { out.push_back(m); };
  // Nodes store just the chosen move, so the line is replayed from the deal to recover the
  // automatic moves in between.
  KlondikeState s = root_;
  rules.autoPlay(s, record);
  for (const KlondikeMove& m : macro) {
    rules.apply(s, m);
    out.push_back(m);
    rules.autoPlay(s, record);
  }
  // Ends because the goal board is trivially won; from another board a pass could play nothing and
  // the loop would run on.
  while (foundationCount(s) < 52) {
    for (int c = 0; c < kColumns; ++c) {
      if (s.upLen[c] == 0) continue;
      SolverCard top = s.up[c][s.upLen[c] - 1];
      // Ranks start at 0, so the foundation count equals the rank it takes next.
      if (s.found[suitOf(top)] != rankOf(top)) continue;
      KlondikeMove m{MoveKind::TableauToFoundation, static_cast<std::uint8_t>(c), 0, 0};
      rules.apply(s, m);
      out.push_back(m);
    }
  }
  return out;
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
  std::uint64_t hash = packState(s, packed);
  table_.improve(hash, static_cast<std::uint16_t>(steps));
  nodes_.push_back({packed, hash, kNoParent, 0, static_cast<std::uint16_t>(steps)});
  push(0, priority(s, steps));

  Goal goal;
  goal.steps = bound;
  Run run;
  std::uint32_t index;
  // A found goal does not end the loop: it lowers goal.steps, and the remaining expansions look
  // for a shorter line.
  for (std::int64_t n = 0; n < limit; ++n) {
    if (!pop(index)) {
      run.exhausted = true;
      break;
    }
    // Reads the clock once in 256 rounds.
    if ((n & 255) == 255 && outOfTime()) break;
    ++expansions;
    expand(rules, index, goal);
  }
  if (goal.found) {
    run.solved = true;
    run.steps = goal.steps;
    run.moves = path(rules, goal);
  }
  return run;
}

std::vector<SearchWeights> KlondikeSolverOptions::defaultPortfolio() {
  return {{2, 3, 3, 2, 0}, {1, 4, 4, 1, 3}, {1, 6, 6, 3, 0}, {1, 3, 3, 2, 0}, {1, 3, 1, 1, 3}, {1, 3, 3, 0, 0}, {1, 4, 4, 1, 0}};
}

KlondikeSolveResult KlondikeSolver::solve(const KlondikeDeal& deal) {
  start_ = std::chrono::steady_clock::now();
  KlondikeRules rules(deal);
  draw_ = deal.draw;
  deal_ = &rules.deal();
  root_ = initialState(deal);

  KlondikeSolveResult result;
  Run best;
  // A first slice of 1000 with growth 4 would give the weight sets 1000 expansions each, then
  // 4000, then 16000; an attempt starts over from the deal.
  for (std::int64_t slice = options_.firstSlice; !best.solved; slice *= options_.sliceGrowth) {
    for (const SearchWeights& w : options_.portfolio) {
      std::int64_t left = options_.maxExpansions - result.expansions;
      if (left <= 0 || outOfTime()) return result;
      best = search(rules, w, std::min(slice, left), options_.maxSteps + 1, result.expansions);
      if (best.solved) break;
      // The weights change the order of the search, not which boards it can reach, so once one run
      // empties its buckets without a win the other sets are skipped.
      if (best.exhausted) {
        result.exhausted = true;
        return result;
      }
    }
  }
  result.firstSolutionSteps = best.steps;
  // The bound is exclusive, so this run succeeds only with a strictly shorter line; otherwise the
  // first one stands.
  Run shorter = search(rules, options_.shortening, options_.shorteningExpansions, best.steps, result.expansions);
  if (shorter.solved) best = std::move(shorter);
  result.solved = true;
  result.steps = best.steps;
  result.moves = std::move(best.moves);
  return result;
}

}  // namespace dealgen
