#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "solver/klondike/KlondikeRules.h"
#include "solver/klondike/KlondikeSearchNode.h"

namespace dealgen {

// Shortens a winning line piece by piece: from each board on the line a small search of the
// fewest steps looks for a later board of the same line, or a won one, reached in fewer steps
// than the line takes; the shorter piece replaces the longer. A later board may differ in how
// far the stock is turned: the rest of the line then takes its talon cards with the presses
// that board needs, and is kept only when they are within reach and the whole is shorter.
// A global search ranks whole lines by a guess of the work left and misses such detours.
class KlondikeLineSplicer {
 public:
  // `perBoard`: the expansions each board's search may take.
  KlondikeLineSplicer(const KlondikeRules& rules, int perBoard) : rules_(rules), perBoard_(perBoard) {}
  // The shortened line (`moves` itself when nothing helps), within `budget` expansions, which
  // are added to `expansions`.
  std::vector<KlondikeMove> shorten(const std::vector<KlondikeMove>& moves, std::int64_t budget,
                                    std::int64_t& expansions);

 private:
  // A board of the line: where it lies in the move list and the steps taken to reach it.
  struct Mark {
    std::size_t index;
    int steps;
    PackedState packed;  // with the cursor at 0
  };
  struct Node {
    PackedState packed;
    std::uint32_t parent;
    KlondikeMove move;
    int steps;
  };
  // A shorter piece found: from the board of mark `from` to the board of move index `to`
  // (the line's end when the search won), in the moves of node `node`.
  struct Detour {
    int saved = 0;
    std::size_t to = 0;
    std::uint32_t node = kNoParent;
    KlondikeMove last;  // the winning move when the search met a won board
    bool won = false;
  };

  // The settled boards along `moves` (no forced home move pending), keyed by hash.
  void markLine(const std::vector<KlondikeMove>& moves);
  // A search of the fewest steps from mark `from`; the best detour it meets.
  Detour search(const Mark& from, int total, std::int64_t limit, std::int64_t& spent);
  std::vector<KlondikeMove> splice(const std::vector<KlondikeMove>& moves, const Mark& from, const Detour& d) const;
  // Plays moves [from, end) of the line on `s`, each talon move with the presses `s` needs
  // to bring its card up; their steps, or -1 when a card cannot be brought up. The moves
  // made are appended to `out` when it is given.
  int replayRest(KlondikeState s, std::size_t from, std::vector<KlondikeMove>* out) const;

  const KlondikeRules& rules_;
  int perBoard_;
  std::vector<KlondikeMove> line_;
  std::vector<Mark> marks_;
  std::unordered_multimap<std::uint64_t, std::size_t> byHash_;  // hash without the cursor -> index into marks_
  std::vector<Node> nodes_;
};

}  // namespace dealgen
