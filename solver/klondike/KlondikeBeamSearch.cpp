/*
 * Looks for a short win by taking boards level by level, where a level is the number of steps
 * taken so far. Each level is thinned to the beam's width, the boards expanded from it are
 * recorded in kept_ as parent and move, and their children are queued under their own step counts.
 * table_ holds the steps known per board hash, used both to refuse a child on queuing and to drop
 * entries that went stale while waiting. A win is rebuilt by following the parent links in kept_.
 */
#include "solver/klondike/KlondikeBeamSearch.h"

#include <algorithm>

#include "solver/klondike/KlondikePath.h"

namespace dealgen {

void KlondikeBeamSearch::reset(int bound) {
  kept_.clear();
  // The levels only grow, so a later search with a smaller bound reuses them; the loop below still
  // empties the ones past its bound.
  if (levels_.size() < static_cast<std::size_t>(bound) + 1) levels_.resize(static_cast<std::size_t>(bound) + 1);
  for (auto& level : levels_) level.clear();
  table_.clear();
}

// Drops the boards reached in fewer steps since they were queued, keeping the others in
// order. The table slots are fetched a few boards ahead, as the lookups land all over it.
void KlondikeBeamSearch::dropStale(std::vector<SearchNode>& level) const {
  constexpr std::size_t kAhead = 8;
  const std::size_t n = level.size();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) table_.prefetch(level[i + kAhead].hash);
    // Only a strictly lower record makes an entry stale. A board queued at 40 steps and met again
    // at 37 is dropped when level 40 comes up.
    if (table_.steps(level[i].hash) < level[i].steps) continue;
    level[kept++] = level[i];
  }
  level.resize(kept);
}

// Drops the stale boards and keeps the `width` of least work left; true when it had to
// leave boards out.
bool KlondikeBeamSearch::select(std::vector<SearchNode>& level, int width) {
  dropStale(level);
  if (static_cast<int>(level.size()) <= width) return false;
  // Equal scores are settled by hash, so the boards kept do not depend on the order they were
  // queued in.
  auto better = [](const SearchNode& a, const SearchNode& b) { return a.score != b.score ? a.score < b.score : a.hash < b.hash; };
  std::nth_element(level.begin(), level.begin() + width, level.end(), better);
  level.resize(static_cast<std::size_t>(width));
  return true;
}

// Children must land above the node's own level: search is walking that level and `node` refers
// into it, so a push there could move it. levels_ is not grown here, so a child's steps must also
// stay within the bound given to reset.
void KlondikeBeamSearch::expand(const KlondikeRules& rules, const SearchNode& node, std::uint32_t index,
                                SearchGoal& goal) {
  KlondikeState s;
  unpackState(node.state, rules.deal(), s);
  BlockedCounter blocked(s, node.blocked, rules.deal());
  auto add = [&](const KlondikeState& child, const KlondikeMove& m, int steps, const PackedState& packed,
                 std::uint64_t hash, unsigned changed) {
    if (!table_.improve(hash, static_cast<std::uint16_t>(steps))) return;
    const int childBlocked = weights_.blockedWeight ? blocked.child(child, changed) : 0;
    levels_[static_cast<std::size_t>(steps)].push_back({packed, hash, index, m.pack(), static_cast<std::uint16_t>(steps),
                                                        static_cast<std::uint8_t>(childBlocked),
                                                        workLeft(weights_, child, childBlocked)});
  };
  forEachChild(rules, s, node.state, true, node.steps, index, goal, add,
               [this](std::uint64_t hash) { table_.prefetch(hash); });
}

BeamResult KlondikeBeamSearch::search(const KlondikeRules& rules, const SearchWeights& weights, int width, int bound,
                                      std::int64_t limit, std::int64_t& expansions) {
  reset(bound);
  weights_ = weights;
  const KlondikeState root = initialState(rules.deal());
  // The forced home moves are played on a copy, as expandLine starts from the untouched root.
  KlondikeState s = root;
  int steps = rules.autoPlay(s);
  PackedState packed;
  std::uint64_t hash = packState(s, packed);
  table_.improve(hash, static_cast<std::uint16_t>(steps));
  const auto blocked = static_cast<std::uint8_t>(weights.blockedWeight ? blockedCount(s, rules.deal()) : 0);
  levels_[static_cast<std::size_t>(steps)].push_back(
      {packed, hash, kNoParent, 0, static_cast<std::uint16_t>(steps), blocked, 0});

  SearchGoal goal;
  goal.steps = bound;
  std::int64_t spent = 0;
  bool dropped = false;
  // goal.steps starts at the bound and becomes the length of a win once one is found, so levels
  // that cannot beat it are not opened.
  for (int g = steps; g < goal.steps; ++g) {
    std::vector<SearchNode>& level = levels_[static_cast<std::size_t>(g)];
    dropped = select(level, width) || dropped;
    for (const SearchNode& node : level) {
      // The flag is read on every 256th board (spent 255, 511 and so on). Lowering limit to spent
      // trips both budget checks below.
      if ((spent & 255) == 255 && cancel_ && cancel_->load(std::memory_order_relaxed)) limit = spent;
      if (spent >= limit) break;
      kept_.push_back({node.parent, node.move});
      ++spent;
      expand(rules, node, static_cast<std::uint32_t>(kept_.size() - 1), goal);
    }
    level.clear();
    if (spent >= limit) {
      // A spent budget counts as dropping boards, even if the last expansion finished its level,
      // so the result is not reported complete.
      dropped = true;
      break;
    }
  }
  expansions += spent;
  BeamResult result;
  result.complete = !dropped;
  result.cut = goal.cut;
  if (!goal.found) return result;
  result.solved = true;
  result.steps = goal.steps;
  result.moves = expandLine(rules, root, lineTo(kept_, goal));
  return result;
}

}  // namespace dealgen
