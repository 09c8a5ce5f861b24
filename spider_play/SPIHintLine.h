#pragma once
#include <cstdint>
#include <optional>

#include "play/VerdictWorker.h"
#include "spider/SPIDeck.h"

namespace VOK::SPIDER {

// The first move of a winning line as the hint shows it: a run moved (with the one-card mark of a
// move into an empty column that carries only its top card) or a row dealt. Steps that only take
// a finished run home are passed over.
struct SPILineMove {
  SPIPileName from = SPIPileName::Stock;
  SPIPileName to = SPIPileName::Stock;
  bool oneCard = false;
  bool Deal() const { return from == SPIPileName::Stock; }
};
std::optional<SPILineMove> FirstShownMove(const PLAY::Verdict& verdict);

// Whether the hint's own choice loses the game every way: every move of the whole movable run on
// top of `column` (onto a column whose top it extends, or into an empty one), or the row dealt
// when column is -1, leads to a position proven lost. Lost only then; each position is judged
// within `positions` generated positions, and a position with rows left, where no loss can be
// proven, ends the check at once (Unknown).
PLAY::Winnable JudgeHintChoice(const SPIDeck& board, int column, std::uint64_t positions);
// Distinct positions each of those proofs may visit.
inline constexpr std::size_t kHintProofPositions = 4'000;

}  // namespace VOK::SPIDER
