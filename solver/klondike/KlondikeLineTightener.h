#pragma once
#include <cstdint>
#include <vector>

#include "solver/klondike/KlondikeRules.h"

namespace dealgen {

// Shortens a winning move list by playing talon cards earlier where that saves stock
// presses: a card taken while the stock passes it costs fewer presses than one that waits
// for the next round. Every kept change replays legally and wins in fewer steps.
class KlondikeLineTightener {
 public:
  explicit KlondikeLineTightener(const KlondikeRules& rules) : rules_(rules) {}
  // The tightened list; `moves` itself when nothing helps or it does not replay.
  std::vector<KlondikeMove> tighten(const std::vector<KlondikeMove>& moves) const;

 private:
  // A move told by what it moves, so it stays meaningful when moved: talon moves name their
  // card, the others their columns or suit.
  struct Play {
    MoveKind kind;
    std::uint8_t a;  // the card (talon), source column or suit
    std::uint8_t b;  // the target column
  };

  bool toPlays(const std::vector<KlondikeMove>& moves, std::vector<Play>& plays) const;
  // Makes `p` on `s` if it is legal there, filling in the move with its presses.
  bool make(KlondikeState& s, const Play& p, KlondikeMove& m) const;
  bool fits(const KlondikeState& s, SolverCard c, int column) const;
  // Replays plays [from, end) on `s`; the steps they take, or -1 when one is refused.
  int replay(KlondikeState s, const std::vector<Play>& plays, std::size_t from, int limit) const;
  bool improveOnce(std::vector<Play>& plays, int& steps) const;

  const KlondikeRules& rules_;
};

}  // namespace dealgen
