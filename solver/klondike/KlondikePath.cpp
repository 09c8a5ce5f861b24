/*
 * Rebuilds the playable move list by replaying a searched line from the root and recording each
 * home move settle makes. Each move is applied before settling, as the forced moves depend on the
 * board it leaves.
 */
#include "solver/klondike/KlondikePath.h"

namespace dealgen {

std::vector<KlondikeMove> expandLine(const KlondikeRules& rules, const KlondikeState& root,
                                     const std::vector<KlondikeMove>& line) {
  std::vector<KlondikeMove> out;
  auto record = [&out](const KlondikeMove& m) { out.push_back(m); };
  KlondikeState s = root;
  rules.settle(s, {}, record);  // no card was brought down to reach the root
  for (const KlondikeMove& m : line) {
    rules.apply(s, m);
    out.push_back(m);
    rules.settle(s, m, record);
  }
  // Ends only at 52 cards home, so the line must lead to a board that column tops alone can
  // finish.
  while (foundationCount(s) < 52) {
    for (int c = 0; c < kColumns; ++c) {
      if (s.upLen[c] == 0) continue;
      SolverCard top = s.up[c][s.upLen[c] - 1];
      if (s.found[suitOf(top)] != rankOf(top)) continue;
      KlondikeMove m{MoveKind::TableauToFoundation, static_cast<std::uint8_t>(c), 0, 0};
      rules.apply(s, m);
      out.push_back(m);
    }
  }
  return out;
}

}  // namespace dealgen
