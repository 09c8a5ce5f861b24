/*
 * Cuts detours out of a line of moves: it indexes the positions along the line by hash, tries
 * short move sequences from one after another, and splices in a sequence that rejoins the line
 * later with moves saved. The index describes the current moves only, so it is rebuilt after each
 * splice.
 */
#include "solver/spider/SpiderPathShortener.h"

namespace dealgen {

SpiderPathShortener::SpiderPathShortener(const SpiderBoard& start, int depth)
    : start_(start), depth_(depth), moveBuffers_(static_cast<std::size_t>(depth)) {}

std::vector<SpiderMove> SpiderPathShortener::shorten(std::vector<SpiderMove> moves, SearchBudget& budget) {
  bool changed = true;
  // Another pass follows any splice, since the changed line can offer shortcuts from positions
  // already tried.
  while (changed && !budget.exhausted()) {
    changed = false;
    index(moves);
    for (std::size_t i = 0; i + 1 < line_.size() && !budget.exhausted(); ++i) {
      if (improveFrom(i, moves, budget)) {
        changed = true;
        index(moves);
      }
    }
  }
  return moves;
}

void SpiderPathShortener::index(const std::vector<SpiderMove>& moves) {
  line_.assign(1, start_);
  for (const SpiderMove& move : moves) {
    line_.push_back(line_.back());
    line_.back().apply(move);
  }
  lastIndex_.clear();
  // A repeated position keeps its last index, so a shortcut to it also skips the loop in between.
  for (std::size_t i = 0; i < line_.size(); ++i) lastIndex_[line_[i].hash()] = i;
}

bool SpiderPathShortener::improveFrom(std::size_t i, std::vector<SpiderMove>& moves, SearchBudget& budget) {
  Shortcut best;
  best.target = i;
  generated_ = 0;
  trail_.clear();
  search(line_[i], i, best);
  budget.spend(generated_);
  if (best.target <= i + best.moves.size()) return false;
  moves.erase(moves.begin() + static_cast<std::ptrdiff_t>(i), moves.begin() + static_cast<std::ptrdiff_t>(best.target));
  moves.insert(moves.begin() + static_cast<std::ptrdiff_t>(i), best.moves.begin(), best.moves.end());
  return true;
}

void SpiderPathShortener::search(const SpiderBoard& board, std::size_t origin, Shortcut& best) {
  const std::size_t level = trail_.size();
  // One buffer per level: the recursion below must not overwrite the list this loop is walking.
  std::vector<SpiderMove>& moves = moveBuffers_[level];
  board.legalMoves(moves);
  for (const SpiderMove& move : moves) {
    SpiderBoard next = board;
    next.apply(move);
    ++generated_;
    trail_.push_back(move);
    const auto hit = lastIndex_.find(next.hash());
    // Candidates rank by moves saved: from 10, two moves reaching 15 (15 - 2 = 13) beat one
    // reaching 13 (12). The first test also keeps the unsigned subtraction from wrapping.
    if (hit != lastIndex_.end() && hit->second > origin + trail_.size() &&
        hit->second - trail_.size() > best.target - best.moves.size()) {
      best.target = hit->second;
      best.moves = trail_;
    }
    if (static_cast<int>(trail_.size()) < depth_) search(next, origin, best);
    trail_.pop_back();
  }
}

}  // namespace dealgen
