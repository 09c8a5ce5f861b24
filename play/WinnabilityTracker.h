#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "play/VerdictWorker.h"

namespace VOK::PLAY {

// The verdicts of a game's positions along its undo list: the screen reports each position it
// reaches (its depth on the undo list and a fingerprint of the board); the tracker asks the
// worker about a new position, drops the answers of positions left behind, and remembers the
// verdict of every depth so that a lost position can name the last winnable one before it.
class WinnabilityTracker {
 public:
  // Asks about the position at depth unless it is the one already asked about. A position at a
  // depth not beyond the last forgets the verdicts beyond it (a move after an undo).
  void Observe(int depth, std::uint64_t fingerprint, VerdictWorker::Question question);
  // Takes a ready answer into the history; true when the shown verdict changed.
  bool Poll();
  // Stops asking and forgets every verdict (a new deal, or the feature turned off).
  void Reset();

  // The verdict of the current position: Unknown while it is being decided.
  Winnable Current() const;
  bool Deciding() const { return _deciding; }
  // The winning line of the current position, when it has one.
  const std::vector<std::uint8_t>* CurrentLine() const;
  // The whole verdict of the current position when it is winnable (its line and marks).
  const Verdict* CurrentWinning() const;
  // When the current position is lost: the deepest earlier depth known winnable.
  std::optional<int> LastWinnableDepth() const;
  // The depth at which the game stopped being winnable: the one after LastWinnableDepth.
  std::optional<int> LostAtDepth() const;

 private:
  struct Entry {
    std::uint64_t fingerprint = 0;
    std::optional<Verdict> verdict;
  };

  VerdictWorker _worker;
  std::vector<Entry> _history;  // by depth
  int _depth = -1;
  std::uint64_t _ticket = 0;
  bool _deciding = false;
};

}  // namespace VOK::PLAY
