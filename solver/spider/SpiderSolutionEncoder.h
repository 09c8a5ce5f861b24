#pragma once
#include <vector>

#include "solver/spider/SpiderBoard.h"
#include "solver/spider/SpiderMove.h"
#include "solver/spider/SpiderSolution.h"

namespace dealgen {

constexpr int kSpiderDealAction = 170;

// Action index of a column-to-column move (columns 0..9).
int spiderTableauAction(int from, int to);
// Action index of a move from column `from` to foundation `foundation` (0 = the first).
int spiderFoundationAction(int from, int foundation);

// Turns solver moves into library steps: each move, followed by one foundation step per run it
// completed, the runs filling the foundations from the first one up.
SpiderSolution encodeSpiderSolution(SpiderBoard board, const std::vector<SpiderMove>& moves);

}  // namespace dealgen
