/*
 * Searches a deal breadth-first by step count: boards wait in levels_[g], where g is the steps
 * spent to reach them, and search opens the levels in rising order. select trims a level to the
 * beam width, the survivors are copied to kept_ so that children can name their parent by index,
 * and expand files the children under later levels. A win lowers goal.steps, which both prunes
 * children and ends the loop, and line walks the parent links back from it. table_ holds the
 * fewest steps seen per board hash across the whole search.
 */
#include "tools/dealgen/KlondikeBeamSearch.h"

#include <algorithm>
#include <limits>

#include "tools/dealgen/KlondikePath.h"

namespace dealgen {

namespace {
constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();
}

void KlondikeBeamSearch::reset(int bound) {
  kept_.clear();
  if (levels_.size() < static_cast<std::size_t>(bound) + 1) levels_.resize(static_cast<std::size_t>(bound) + 1);
  for (auto& level : levels_) level.clear();
  table_.clear();
}

// Drops the boards reached in fewer steps since and keeps the `width` of least work left;
// true when it had to leave boards out.
bool KlondikeBeamSearch::select(std::vector<Node>& level, int width) {
  auto stale = [this](const Node& n) { return table_.steps(n.hash) < n.steps; };
  level.erase(std::remove_if(level.begin(), level.end(), stale), level.end());
  if (static_cast<int>(level.size()) <= width) return false;
  auto better = [](const Node& a, const Node& b) { return a.score != b.score ? a.score < b.score : a.hash < b.hash; };
  // Partitions without sorting, so the kept boards stay in no particular order; the hash breaks
  // score ties to make the choice repeatable. With width 2, scores 5, 3 and 4 leave 3 and 4.
  std::nth_element(level.begin(), level.begin() + width, level.end(), better);
  level.resize(static_cast<std::size_t>(width));
  return true;
}

void KlondikeBeamSearch::expand(const KlondikeRules& rules, std::uint32_t index, Goal& goal) {
  const Node node = kept_[index];
  const int draw = rules.deal().draw;
  KlondikeState s;
  unpackState(node.state, rules.deal(), s);
  MoveList moves;
  int n = rules.generate(s, moves);
  for (int i = 0; i < n; ++i) {
    KlondikeState child = s;
    rules.apply(child, moves[i]);
    int steps = node.steps + moves[i].steps() + rules.autoPlay(child);
    int bound = steps + stepsLowerBound(child, draw);
    // Past this test the child's steps stay below the starting bound, which keeps the index into
    // levels_ in range.
    if (bound >= goal.steps) continue;
    if (isTriviallyWon(child)) {
      goal = {index, moves[i], bound, true};
      continue;
    }
    PackedState packed;
    std::uint64_t hash = packState(child, packed);
    if (!table_.improve(hash, static_cast<std::uint16_t>(steps))) continue;
    levels_[static_cast<std::size_t>(steps)].push_back(
        {packed, hash, index, moves[i].pack(), static_cast<std::uint16_t>(steps), workLeft(weights_, child, rules.deal())});
  }
}

std::vector<KlondikeMove> KlondikeBeamSearch::line(const Goal& goal) const {
  std::vector<KlondikeMove> out{goal.move};
  // The root was reached by no move, so the walk stops before its entry.
  for (std::uint32_t i = goal.parent; kept_[i].parent != kNoParent; i = kept_[i].parent)
    out.push_back(KlondikeMove::unpack(kept_[i].move));
  std::reverse(out.begin(), out.end());
  return out;
}

BeamResult KlondikeBeamSearch::search(const KlondikeRules& rules, const SearchWeights& weights, int width, int bound,
                                      std::int64_t limit, std::int64_t& expansions) {
  reset(bound);
  weights_ = weights;
  const KlondikeState root = initialState(rules.deal());
  KlondikeState s = root;
  int steps = rules.autoPlay(s);
  PackedState packed;
  std::uint64_t hash = packState(s, packed);
  table_.improve(hash, static_cast<std::uint16_t>(steps));
  levels_[static_cast<std::size_t>(steps)].push_back({packed, hash, kNoParent, 0, static_cast<std::uint16_t>(steps), 0});

  Goal goal;
  goal.steps = bound;
  std::int64_t spent = 0;
  bool dropped = false;
  for (int g = steps; g < goal.steps; ++g) {
    std::vector<Node>& level = levels_[static_cast<std::size_t>(g)];
    dropped = select(level, width) || dropped;
    for (const Node& node : level) {
      if (spent >= limit) break;
      kept_.push_back(node);
      ++spent;
      expand(rules, static_cast<std::uint32_t>(kept_.size() - 1), goal);
    }
    level.clear();
    if (spent >= limit) {
      dropped = true;
      break;
    }
  }
  expansions += spent;
  BeamResult result;
  // Reaching the limit counts as dropping boards even on the last board of a level, so complete
  // means that neither the width nor the limit cut the search.
  result.complete = !dropped;
  if (!goal.found) return result;
  result.solved = true;
  result.steps = goal.steps;
  result.moves = expandLine(rules, root, line(goal));
  return result;
}

}  // namespace dealgen
