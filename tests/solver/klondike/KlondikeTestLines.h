#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "solver/klondike/KlondikeRules.h"

namespace dealgen::testing {

// Sends the stock cards home in the given turning-order places, each after the presses it
// needs, then the tableau: a line of home moves only, for deals that are won that way.
inline std::vector<KlondikeMove> homeLine(const KlondikeRules& rules, const std::vector<int>& places) {
  const KlondikeDeal& deal = rules.deal();
  KlondikeState s = initialState(deal);
  std::vector<KlondikeMove> moves;
  for (int place : places) {
    const SolverCard card = deal.stockOrder[static_cast<std::size_t>(place)];
    int at = 0;
    while (s.deck[at] != card) ++at;
    int presses = 0;
    for (int cursor = s.cursor; cursor != at + 1; cursor = rules.pressed(s, cursor)) ++presses;
    EXPECT_EQ(s.found[suitOf(card)], rankOf(card)) << "place " << place;
    const KlondikeMove m{MoveKind::TalonToFoundation, static_cast<std::uint8_t>(at + 1), 0,
                         static_cast<std::uint8_t>(presses)};
    rules.apply(s, m);
    moves.push_back(m);
  }
  while (foundationCount(s) < 52)
    for (int c = 0; c < kColumns; ++c)
      if (s.upLen[c] > 0 && KlondikeRules::homesAtOnce(s, s.up[c][s.upLen[c] - 1])) {
        const KlondikeMove m{MoveKind::TableauToFoundation, static_cast<std::uint8_t>(c), 0, 0};
        rules.apply(s, m);
        moves.push_back(m);
      }
  return moves;
}

}  // namespace dealgen::testing
