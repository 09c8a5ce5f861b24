/*
 * Settles the cases that need no verdict first, so afterHeuristic runs only when its answer
 * decides.
 */
#include "play/HintRule.h"

namespace VOK::PLAY {

bool HintTakesLine(bool haveLine, bool heuristicIsLineFirst, const std::function<Winnable()>& afterHeuristic) {
  if (!haveLine || heuristicIsLineFirst || !afterHeuristic) return false;
  return afterHeuristic() == Winnable::Lost;
}

}  // namespace VOK::PLAY
