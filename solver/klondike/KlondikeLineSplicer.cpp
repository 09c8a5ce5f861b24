/*
 * Shortens a won line by replacing pieces of it with cheaper detours. shorten marks the settled
 * boards of the line, runs a bounded search from each, and splices in the best detour found before
 * marking the new line. line_, marks_ and byHash_ describe the current line and nodes_ the latest
 * search, so splice must run before either is rebuilt. Boards are matched without their stock
 * cursor, and replayRest works out what the difference costs in presses.
 */
#include "solver/klondike/KlondikeLineSplicer.h"

#include <algorithm>

#include "solver/klondike/KlondikePath.h"

namespace dealgen {

namespace {
bool isTalon(MoveKind k) { return k == MoveKind::TalonToTableau || k == MoveKind::TalonToFoundation; }

// The board packed with the cursor at 0, and its hash.
std::uint64_t packWithoutCursor(KlondikeState s, PackedState& packed) {
  s.cursor = 0;
  return packState(s, packed, false);
}
}  // namespace

// The index counts the moves before a board, so there is one more board than moves. Boards with a
// home move still forced are passed over. byHash_ is a multimap because a line can hold the same
// board twice once the cursor is ignored.
void KlondikeLineSplicer::markLine(const std::vector<KlondikeMove>& moves) {
  line_ = moves;
  marks_.clear();
  byHash_.clear();
  KlondikeState s = initialState(rules_.deal());
  int steps = 0;
  for (std::size_t i = 0; i <= moves.size(); ++i) {
    KlondikeState settled = s;
    if (rules_.autoPlay(settled) == 0 && !isTriviallyWon(s)) {
      Mark mark{i, steps, {}};
      byHash_.emplace(packWithoutCursor(s, mark.packed), marks_.size());
      marks_.push_back(mark);
    }
    if (i == moves.size()) break;
    rules_.apply(s, moves[i]);
    steps += moves[i].steps();
  }
}

int KlondikeLineSplicer::replayRest(KlondikeState s, std::size_t from, std::vector<KlondikeMove>* out) const {
  int steps = 0;
  for (std::size_t i = from; i < line_.size(); ++i) {
    KlondikeMove m = line_[i];
    // Only the presses are recomputed; m.from still names the right card. With the cursor at 3 and
    // m.from at 9, draw three needs two presses.
    if (isTalon(m.kind)) {  // the talon and stock hold the same cards in the same order
      int presses = 0;
      // The presses can cycle without ever stopping at m.from, and the cap ends that loop.
      for (int cursor = s.cursor; cursor != m.from; cursor = rules_.pressed(s, cursor))
        if (++presses > 2 * kStockSize + 2) return -1;  // never on top under this draw
      m.presses = static_cast<std::uint8_t>(presses);
    }
    rules_.apply(s, m);
    steps += m.steps();
    if (out) out->push_back(m);
  }
  return steps;
}

// Nodes wait in buckets by steps from the mark, so the cheapest are expanded first. The search
// goes on after a detour is found, until the limit or the buckets run out, since a later one may
// save more.
KlondikeLineSplicer::Detour KlondikeLineSplicer::search(const Mark& from, int total, std::int64_t limit,
                                                       std::int64_t& spent) {
  KlondikeState start = initialState(rules_.deal());
  for (std::size_t i = 0; i < from.index; ++i) rules_.apply(start, line_[i]);
  nodes_.clear();
  PackedState packed;
  packState(start, packed);
  nodes_.push_back({packed, kNoParent, {}, 0});
  std::vector<std::vector<std::uint32_t>> buckets(1, {0});
  std::unordered_map<std::uint64_t, int> seen;
  SearchGoal goal;
  goal.steps = total - from.steps;  // the line's own rest: a detour must beat it
  Detour best;
  for (std::size_t g = 0; g < buckets.size() && limit > 0; ++g) {
    for (std::size_t k = 0; k < buckets[g].size() && limit > 0; ++k, --limit, ++spent) {
      const std::uint32_t index = buckets[g][k];
      // A copy, because add appends to nodes_ and may move its storage.
      const Node node = nodes_[index];
      KlondikeState s;
      unpackState(node.packed, rules_.deal(), s);
      auto add = [&](const KlondikeState& child, const KlondikeMove& m, int steps, const PackedState& childPacked,
                     std::uint64_t hash, unsigned) {
        auto [at, fresh] = seen.emplace(hash, steps);
        if (!fresh && at->second <= steps) return;
        at->second = steps;
        const auto id = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({childPacked, index, m, steps});
        if (buckets.size() <= static_cast<std::size_t>(steps)) buckets.resize(static_cast<std::size_t>(steps) + 1);
        buckets[static_cast<std::size_t>(steps)].push_back(id);
        PackedState free;
        for (auto [it, end] = byHash_.equal_range(packWithoutCursor(child, free)); it != end; ++it) {
          const Mark& there = marks_[it->second];
          // Rejoining at or before the starting mark would gain nothing, and comparing the packed
          // words rules out boards that merely share a hash.
          if (there.index <= from.index || there.packed.w != free.w) continue;
          const int rest = replayRest(child, there.index, nullptr);
          // With total 120, the mark at 30 steps, a detour of 12 and a rest of 70, this saves 8. A
          // rest of -1 means the line cannot be continued and is refused below.
          const int saved = total - from.steps - steps - rest;
          if (rest >= 0 && saved > best.saved) best = {saved, there.index, id, {}, false};
        }
      };
      forEachChild(rules_, s, node.packed, true, node.steps, index, goal, add, [](std::uint64_t) {});
      if (goal.found && total - from.steps - goal.steps > best.saved)
        best = {total - from.steps - goal.steps, 0, goal.parent, goal.move, true};
    }
  }
  return best;
}

std::vector<KlondikeMove> KlondikeLineSplicer::splice(const std::vector<KlondikeMove>& moves, const Mark& from,
                                                      const Detour& d) const {
  std::vector<KlondikeMove> path;
  if (d.won) path.push_back(d.last);
  // The links run from the detour's end back to the root node, which has no move, so the winning
  // move goes in first and the path is then reversed.
  for (std::uint32_t i = d.node; nodes_[i].parent != kNoParent; i = nodes_[i].parent) path.push_back(nodes_[i].move);
  std::reverse(path.begin(), path.end());
  KlondikeState s = initialState(rules_.deal());
  for (std::size_t i = 0; i < from.index; ++i) rules_.apply(s, moves[i]);
  std::vector<KlondikeMove> out(moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(from.index));
  if (d.won) {  // the detour ends the game: its forced home moves and the last cards going home
    const std::vector<KlondikeMove> rest = expandLine(rules_, s, path);
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
  }
  auto record = [&out](const KlondikeMove& m) { out.push_back(m); };
  for (const KlondikeMove& m : path) {
    rules_.apply(s, m);
    out.push_back(m);
    // The nodes store only chosen moves, so the home moves forced after each are recorded here.
    rules_.autoPlay(s, record);
  }
  // This plays line_, which is still the old line, from the board where the detour rejoins it;
  // search has already found that rest playable.
  replayRest(s, d.to, &out);
  return out;
}

std::vector<KlondikeMove> KlondikeLineSplicer::shorten(const std::vector<KlondikeMove>& moves, std::int64_t budget,
                                                       std::int64_t& expansions) {
  std::vector<KlondikeMove> line = moves;
  int total = stepsOf(line);
  markLine(line);
  std::int64_t spent = 0;
  for (std::size_t m = 0; m < marks_.size() && spent < budget;) {
    // A copy, because markLine empties marks_.
    const Mark from = marks_[m];
    const Detour d = search(from, total, std::min<std::int64_t>(perBoard_, budget - spent), spent);
    if (d.saved <= 0) {
      ++m;
      continue;
    }
    // The mark at m is therefore still the same board and is searched again for a further gain.
    // Each splice lowers total, so this cannot go on for ever.
    line = splice(line, from, d);  // the boards before this one stay as they were
    total = stepsOf(line);
    markLine(line);
  }
  expansions += spent;
  return line;
}

}  // namespace dealgen
