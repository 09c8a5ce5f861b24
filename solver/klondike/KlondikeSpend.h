#pragma once
#include <cstdint>

namespace dealgen {

// Where a solve spent its work: expansions and wall-clock seconds per search phase.
struct KlondikeSpend {
  enum Phase { Beams, Greedy, Proof, Shortening, kPhases };
  std::int64_t expansions[kPhases] = {};
  double seconds[kPhases] = {};
  Phase decidedBy = kPhases;  // the phase whose search decided the deal; kPhases: none (or before any)
};

}  // namespace dealgen
