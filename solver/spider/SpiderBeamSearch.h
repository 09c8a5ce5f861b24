#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/spider/SearchBudget.h"
#include "solver/spider/SpiderBoard.h"
#include "solver/spider/SpiderMove.h"
#include "solver/spider/SpiderWeights.h"
#include "solver/spider/VisitedSet.h"

namespace dealgen {

// Beam search over positions one move deeper per layer: every layer keeps the `width` best
// scored positions not seen before, so the first won position found is reached in few moves.
class SpiderBeamSearch {
 public:
  SpiderBeamSearch(const SpiderBoard& start, const SpiderWeights& weights, int maxMoves);

  // The moves of a won game, or nothing when the beam dies out, runs past maxMoves or the
  // budget is spent.
  std::optional<std::vector<SpiderMove>> run(int width, SearchBudget& budget);

 private:
  struct Candidate {
    std::uint64_t hash;
    std::uint32_t parent;
    SpiderMove move;
  };
  struct Link {
    std::uint32_t parent;
    SpiderMove move;
  };

  bool expandLayer(SearchBudget& budget, std::optional<std::uint32_t>& wonCandidate);
  void selectLayer(int width);
  std::vector<SpiderMove> pathTo(const Link& last) const;

  SpiderBoard start_;
  SpiderWeights weights_;
  int maxMoves_;
  VisitedSet visited_;
  std::vector<SpiderBoard> layer_;
  std::vector<SpiderBoard> nextLayer_;
  std::vector<Candidate> candidates_;
  std::vector<std::uint64_t> order_;
  std::vector<std::vector<Link>> links_;
  std::vector<SpiderMove> moves_;
};

}  // namespace dealgen
