/*
 * Picks the move to show from a solved line and judges whether the hint's own choice is a lost
 * one. Candidate moves are played on copies of the board, and each resulting position goes to the
 * solver through Judge.
 */
#include "spider_play/SPIHintLine.h"

#include "solver/spider/SpiderDeckPosition.h"
#include "solver/spider/SpiderPositionSolver.h"
#include "spider/SPIUtils.h"

namespace VOK::SPIDER {

std::optional<SPILineMove> FirstShownMove(const PLAY::Verdict& verdict) {
  for (std::size_t step = 0; step < verdict.line.size(); ++step) {
    const auto [from, to] = SPIUtils::GetAction(verdict.line[step]);
    if (IsTableau(from) && IsFoundation(to)) continue;
    bool oneCard = false;
    // The marks are positions in the whole line, passed-over steps included. If step 0 takes a run
    // home and step 1 is shown, the mark looked for is 1.
    for (const std::uint16_t marked : verdict.oneCardSteps) oneCard = oneCard || marked == step;
    return SPILineMove{from, to, oneCard};
  }
  return std::nullopt;
}

namespace {

PLAY::Winnable Judge(const SPIDeck& after, std::uint64_t positions) {
  // So a dealt row can be judged only when it was the last one in the stock.
  if (!after.CardsInStock().empty()) return PLAY::Winnable::Unknown;
  const std::optional<dealgen::SpiderPosition> position = dealgen::readSpiderPosition(after);
  if (!position) return PLAY::Winnable::Unknown;
  dealgen::SpiderLimits limits;
  limits.positions = positions;
  // The proof runs on the game thread while the player waits for the hint: a tenth of the
  // worker's bound keeps a four-suit hint to a few frames. A proof cut short is Unknown, and
  // the heuristic's hint stands.
  limits.proofPositions = kHintProofPositions;
  switch (dealgen::solveSpiderPosition(*position, limits).verdict) {
    case dealgen::SpiderVerdict::Solved: return PLAY::Winnable::Yes;
    case dealgen::SpiderVerdict::Lost: return PLAY::Winnable::Lost;
    default: return PLAY::Winnable::Unknown;
  }
}

}  // namespace

PLAY::Winnable JudgeHintChoice(const SPIDeck& board, int column, std::uint64_t positions) {
  if (column < 0) {
    SPIDeck after = board;
    if (!after.Move(SPIPileName::Stock, SPIPileName::Stock)) return PLAY::Winnable::Unknown;
    return Judge(after, positions);
  }
  const auto from = static_cast<SPIPileName>(column);
  const std::size_t run = board.getOpenCards(from).size();
  int moves = 0;
  for (int t = 0; t < kSPITableauCount; ++t) {
    const auto to = static_cast<SPIPileName>(t);
    // Only moves that carry the whole open run count; a target that takes just part of it is
    // skipped.
    if (to == from || board.CanMove(from, to).size() != run || run == 0) continue;
    SPIDeck after = board;
    if (!after.Move(from, to)) continue;
    const PLAY::Winnable verdict = Judge(after, positions);
    // One move not proven lost settles the answer. With two targets, Lost then Yes gives Yes, and
    // only Lost twice gives Lost. With no target, moves stays 0 and the answer is Unknown.
    if (verdict != PLAY::Winnable::Lost) return verdict;
    ++moves;
  }
  return moves > 0 ? PLAY::Winnable::Lost : PLAY::Winnable::Unknown;
}

}  // namespace VOK::SPIDER
