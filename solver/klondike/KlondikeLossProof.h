#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "solver/klondike/KlondikeHeuristic.h"
#include "solver/klondike/KlondikeMove.h"
#include "solver/klondike/KlondikePacked.h"
#include "solver/klondike/KlondikeRules.h"
#include "solver/klondike/KlondikeSearchNode.h"
#include "solver/HashSet.h"

namespace dealgen {

struct LossProofResult {
  bool solved = false;
  bool exhausted = false;           // every board reachable by the rules was met: no win
  std::vector<KlondikeMove> moves;  // when solved: every move in order, forced home moves included
  int steps = 0;
};

// A depth-first search for a proof of loss, run once the solving searches have failed. It
// keeps no steps and no bound, only a table of the boards met and the links of the line
// being followed, so it holds several times more boards than a ranked search in the same
// memory. Boards that differ only in a cursor pressing can restore count as one. A board whose
// move covered a card is tested for stuck cards before it is expanded (see mayStick).
class KlondikeLossProof {
 public:
  KlondikeLossProof() : table_(19) {}
  void setCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }
  // The work-left weights that order each board's children, the least work first. Which
  // board comes first changes when a win is met; every child is still searched, so a proof
  // holds under any order.
  void setOrder(const SearchWeights& order) { order_ = order; }
  // Whether a card lying on a face-up card goes home as soon as it may (KlondikeRules::settle).
  void setHomeFromHosts(bool on) { homeFromHosts_ = on; }
  // Whether under draw three the last stock card goes home as soon as it may
  // (KlondikeRules::lastDeckCardHomes).
  void setLastDeckCardHome(bool on) { lastDeckCardHome_ = on; }
  // Searches from `root` by `rules` for at most `limit` expansions, counted in `expansions`.
  LossProofResult search(const KlondikeRules& rules, const KlondikeState& root, std::int64_t limit,
                         std::int64_t& expansions);

 private:
  struct Open {
    PackedState state;
    std::uint32_t parent;  // into links_
    std::uint32_t move;
    bool covers;  // the move may have made the board stuck (see mayStick)
  };
  struct Child {
    Open open;
    int rank;
  };
  void expand(const KlondikeRules& rules, const Open& node, std::uint32_t index, SearchGoal& goal);
  void markPressable(const KlondikeState& s, int draw);

  std::vector<Open> open_;
  std::vector<SearchLink> links_;  // expanded boards: the parents of every line
  std::vector<Child> children_;
  HashSet table_;  // the boards met
  SearchWeights order_{0, 3, 3, 1, 0, 1, 0};
  const std::atomic<bool>* cancel_ = nullptr;
  bool homeFromHosts_ = true;
  bool lastDeckCardHome_ = true;
};

}  // namespace dealgen
