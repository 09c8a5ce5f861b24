#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/klondike/KlondikeMove.h"
#include "solver/klondike/KlondikePosition.h"
#include "solver/klondike/KlondikeSpend.h"

namespace dealgen {

enum class KlondikeVerdict {
  Solved,   // a winning line from the position comes with the answer
  Lost,     // every board reachable under the rules was searched: no win
  Unknown,  // neither within the budget (or the search was cancelled)
};

struct KlondikeLimits {
  std::int64_t expansions = 1'800'000;  // search work; about 2 s of one core on hard deals
  bool wholeRunsOnly = false;           // the deal library's rules; the game also moves part of a run
  int maxSteps = 60000;                 // lines longer than this are not looked for
  double proofShare = -1;  // the part of the expansions kept for proving a loss; below 0: the draw's own
  bool shortenLine = true;  // false when only the verdict counts: the first line found is kept
};

struct KlondikeAnswer {
  KlondikeVerdict verdict = KlondikeVerdict::Unknown;
  std::vector<KlondikeMove> moves;    // the line, forced home moves included
  std::vector<std::uint8_t> actions;  // the same as the game's action indices, presses spelt out
  int steps = 0;
  bool shortestProven = false;  // a search showed that no line under the rules is shorter
  std::int64_t expansions = 0;
  KlondikeSpend spend;  // the expansions and time of each search phase
  bool cancelled = false;
};

// Solves any reachable position (checkPosition accepts it) within the limits. Safe to call
// on several threads at once; `cancel`, when set from another thread, stops it soon.
KlondikeAnswer solveKlondikePosition(const KlondikePosition& position, const KlondikeLimits& limits = {},
                                     const std::atomic<bool>* cancel = nullptr);

}  // namespace dealgen
