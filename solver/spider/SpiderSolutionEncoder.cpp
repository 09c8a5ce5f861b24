/*
 * Translates solver moves into numbered game actions, replaying them on its own copy of the board
 * to learn where runs complete.
 */
#include "solver/spider/SpiderSolutionEncoder.h"

namespace dealgen {

// A column never moves onto itself, so each source has nine targets: 3 to 5 gives 80 + 27 + 4 =
// 111.
int spiderTableauAction(int from, int to) { return 80 + 9 * from + (to < from ? to : to - 1); }

int spiderFoundationAction(int from, int foundation) { return 8 * from + 7 - foundation; }

SpiderSolution encodeSpiderSolution(SpiderBoard board, const std::vector<SpiderMove>& moves) {
  SpiderSolution solution;
  for (const SpiderMove& move : moves) {
    // Taken before the action is added, the size is this move's 0-based step.
    if (move.oneCard) solution.oneCardSteps.push_back(static_cast<std::uint8_t>(solution.actions.size()));
    const int action = move.deal ? kSpiderDealAction : spiderTableauAction(move.from, move.to);
    solution.actions.push_back(static_cast<std::uint8_t>(action));
    const int doneBefore = board.runsDone();
    const unsigned completed = board.apply(move);
    int foundation = doneBefore;
    for (int c = 0; c < SpiderBoard::kColumns; ++c) {
      if ((completed & (1u << c)) == 0) continue;
      solution.actions.push_back(static_cast<std::uint8_t>(spiderFoundationAction(c, foundation++)));
    }
  }
  return solution;
}

}  // namespace dealgen
