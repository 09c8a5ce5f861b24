#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/spider/SpiderBoard.h"
#include "solver/spider/SpiderMove.h"
#include "solver/spider/SpiderSolution.h"

namespace dealgen {

// Plays a line found for an earlier position of the same game (the last verdict's) on `board`,
// leaving out the first `skip` moves and every move that no longer fits: a run whose cards no
// longer go where the line sends them, or a row while a column is empty. Foundation steps are
// left out too (a finished run leaves by itself). Into an empty column goes the whole run, or
// its top card alone at a one-card step or when the run is the whole column (the solver never
// shifts a whole column). The moves played when they win the board, else nothing: every move is
// checked against the rules here and the board must end won, so what this returns is a witness
// whatever line it was given.
std::optional<std::vector<SpiderMove>> replayEarlierLine(SpiderBoard board, const SpiderSolution& line, int skip);

}  // namespace dealgen
