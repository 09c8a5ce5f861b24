#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/klondike/KlondikeSolver.h"
#include "tools/dealgen/LibraryRecord.h"
#include "tools/dealgen/RuleSet.h"

namespace dealgen {

// What one deal may cost. Expansion and position counts make the outcome independent of the
// machine; the wall-clock limit (0 = none) is a safety net on top.
struct SolveBudget {
  std::int64_t klondikeExpansions = 0;   // 0: the solver's default for the draw
  std::int64_t klondikeShortening = -1;  // below 0: the solver's default for the draw
  std::int64_t klondikeBeamShortening = -1;  // the same for shortening a beam's line (the rest of the budget)
  std::uint64_t spiderPositions = 0;  // 0: the rule set's default (spiderDefaultPositions)
  double seconds = 0;
};

struct SolveOutcome {
  std::optional<LibraryRecord> record;  // a solution that replays to a won rules board
  bool provenUnsolvable = false;        // Klondike: the whole reachable space was searched
  std::string rejected;                 // a solution the rules board refused (a solver bug)
  bool tooLong = false;                 // Spider: a line was found but none fits 255 steps
  int firstSteps = 0;                   // steps before shortening
  std::int64_t expansions = 0;          // Klondike search expansions spent
  double seconds = 0;
};

// Solves deals of one rule set and replays every solution on the real rules board before
// handing it out; one per thread.
class DealSolver {
 public:
  DealSolver(RuleSet rules, const SolveBudget& budget);
  // deal: the card indices in layout order.
  SolveOutcome solve(const std::vector<std::uint8_t>& deal);

 private:
  void solveKlondike(const std::vector<std::uint8_t>& deal, SolveOutcome& out);
  void solveSpider(const std::vector<std::uint8_t>& deal, SolveOutcome& out);

  RuleSet rules_;
  SolveBudget budget_;
  KlondikeSolver klondike_;
};

// Positions one Spider deal of the rule set may generate by default.
std::uint64_t spiderDefaultPositions(RuleSet rules);

// The text form of bytes: decimal values joined by ",".
std::string commaText(const std::vector<std::uint8_t>& values);

}  // namespace dealgen
