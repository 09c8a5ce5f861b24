#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "solver/spider/SearchBudget.h"
#include "solver/spider/SpiderBoard.h"
#include "solver/spider/SpiderMove.h"

namespace dealgen {

// Shortens a winning line: from each position on it, tries every sequence of up to `depth`
// moves and splices in the one that lands furthest ahead on the same line.
class SpiderPathShortener {
 public:
  SpiderPathShortener(const SpiderBoard& start, int depth);

  std::vector<SpiderMove> shorten(std::vector<SpiderMove> moves, SearchBudget& budget);

 private:
  struct Shortcut {
    std::size_t target = 0;
    std::vector<SpiderMove> moves;
  };

  void index(const std::vector<SpiderMove>& moves);
  bool improveFrom(std::size_t i, std::vector<SpiderMove>& moves, SearchBudget& budget);
  void search(const SpiderBoard& board, std::size_t origin, Shortcut& best);

  SpiderBoard start_;
  int depth_;
  std::vector<SpiderBoard> line_;
  std::unordered_map<std::uint64_t, std::size_t> lastIndex_;
  std::vector<SpiderMove> trail_;
  std::vector<std::vector<SpiderMove>> moveBuffers_;
  std::uint64_t generated_ = 0;
};

}  // namespace dealgen
