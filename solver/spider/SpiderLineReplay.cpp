/*
 * Replays action numbers by turning each into a move that fits the cards now on the board, so a
 * run may move with a different length than when the line was found. moveOf works out the move,
 * apply carries it out, and later actions are judged on the board that results.
 */
#include "solver/spider/SpiderLineReplay.h"

#include <algorithm>

#include "solver/spider/SpiderSolutionEncoder.h"

namespace dealgen {
namespace {

constexpr int kFirstTableauAction = 80;

// The move `action` makes on `board` under the game's rules, or nothing when it makes none: the
// part of the top run that fits on the target.
std::optional<SpiderMove> moveOf(const SpiderBoard& board, int action, bool oneCard) {
  if (action == kSpiderDealAction) {
    if (!board.canDeal()) return std::nullopt;
    for (int c = 0; c < SpiderBoard::kColumns; ++c)
      if (board.size(c) >= SpiderBoard::kCapacity) return std::nullopt;
    return SpiderMove::dealRow();
  }
  if (action < kFirstTableauAction || action >= kSpiderDealAction) return std::nullopt;
  // Each source column has nine action numbers, one per other column, and the slot passes over the
  // source itself: action 100 leaves 20, so from is 2, slot is 2 and to is 3.
  const int from = (action - kFirstTableauAction) / 9, slot = (action - kFirstTableauAction) % 9;
  const int to = slot < from ? slot : slot + 1;
  const int run = board.runLength(from);
  if (run == 0) return std::nullopt;
  if (board.size(to) == 0) {
    if (oneCard || run == board.size(from)) return SpiderMove::cards(from, to, 1, true);
    return SpiderMove::cards(from, to, run);
  }
  const int count = board.rank(to, board.size(to) - 1) - board.rank(from, board.size(from) - 1);
  if (count < 1 || count > run || board.size(to) + count > SpiderBoard::kCapacity) return std::nullopt;
  return SpiderMove::cards(from, to, count);
}

}  // namespace

std::optional<std::vector<SpiderMove>> replayEarlierLine(SpiderBoard board, const SpiderSolution& line, int skip) {
  std::vector<SpiderMove> played;
  for (std::size_t i = 0; i < line.actions.size() && !board.won(); ++i) {
    const int action = line.actions[i];
    // Comes before the skip test, so `skip` counts only tableau moves and deals.
    if (action < kFirstTableauAction) continue;
    if (skip > 0) {
      --skip;
      continue;
    }
    // The index i counts left-out actions too, matching how oneCardSteps is numbered.
    const bool oneCard = std::find(line.oneCardSteps.begin(), line.oneCardSteps.end(), i) != line.oneCardSteps.end();
    if (const auto move = moveOf(board, action, oneCard)) {
      board.apply(*move);
      played.push_back(*move);
    }
  }
  if (!board.won()) return std::nullopt;
  return played;
}

}  // namespace dealgen
