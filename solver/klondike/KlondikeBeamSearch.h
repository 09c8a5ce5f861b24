#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/klondike/KlondikeHeuristic.h"
#include "solver/klondike/KlondikePacked.h"
#include "solver/klondike/KlondikeRules.h"
#include "solver/klondike/KlondikeSearchNode.h"
#include "solver/TranspositionTable.h"

namespace dealgen {

struct BeamResult {
  bool solved = false;
  bool complete = false;  // no board was dropped: nothing shorter than the bound is left unsearched
  bool cut = false;       // some board reached the bound: a complete beam proves no loss
  int steps = 0;
  std::vector<KlondikeMove> moves;  // every move in order, forced home moves included
};

// Beam search over the steps taken: the boards first reached in g steps are ranked by the
// work left on them and only the best `width` are expanded, level after level. Every stock
// press counts, so the first solutions it meets are short ones.
class KlondikeBeamSearch {
 public:
  KlondikeBeamSearch() : table_(16) {}
  // A solution shorter than `bound` steps within `limit` expansions, if one is met.
  BeamResult search(const KlondikeRules& rules, const SearchWeights& weights, int width, int bound,
                    std::int64_t limit, std::int64_t& expansions);
  // A flag another thread may set to stop the search soon (as if out of budget).
  void setCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }

 private:
  void reset(int bound);
  void dropStale(std::vector<SearchNode>& level) const;
  bool select(std::vector<SearchNode>& level, int width);
  // Expands `node`, kept as kept_[index].
  void expand(const KlondikeRules& rules, const SearchNode& node, std::uint32_t index, SearchGoal& goal);

  SearchWeights weights_;
  std::vector<SearchLink> kept_;                 // expanded boards: the parents of every line
  std::vector<std::vector<SearchNode>> levels_;  // boards waiting, by steps taken
  TranspositionTable table_;
  const std::atomic<bool>* cancel_ = nullptr;
};

}  // namespace dealgen
