/*
 * Checks a position and converts it to and from the solver's deal and state. checkPosition returns
 * the first fault found, or nothing when the position is sound, and makeKlondikeDeal relies on
 * that soundness, as it checks nothing itself. In the solver's form talon and stock are one list
 * split by a cursor, and face-down cards live in the deal while the state only counts them.
 */
#include "solver/klondike/KlondikePosition.h"

namespace dealgen {

namespace {

std::optional<std::string> checkColumn(const KlondikePosition& p, int c) {
  const std::string name = "column " + std::to_string(c + 1);
  // Column c is dealt c face-down cards, counting from 0, and the number can only fall.
  if (static_cast<int>(p.faceDown[c].size()) > c) return name + " has more face-down cards than were dealt to it";
  if (!p.faceDown[c].empty() && p.faceUp[c].empty()) return name + " has face-down cards under no face-up card";
  if (p.faceUp[c].size() > 13) return name + " has a face-up run longer than thirteen";
  for (std::size_t i = 1; i < p.faceUp[c].size(); ++i)
    if (!canStack(p.faceUp[c][i - 1], p.faceUp[c][i])) return name + " has a face-up run out of order";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> checkPosition(const KlondikePosition& p) {
  if (p.draw != 1 && p.draw != 3) return "the draw is neither one nor three";
  std::uint64_t seen = 0;
  // Marks card c in a 52-bit set and fails on a repeat. The range test comes first, keeping the
  // shift within the word.
  auto add = [&seen](SolverCard c) {
    if (c >= 52 || (seen >> c & 1)) return false;
    seen |= 1ull << c;
    return true;
  };
  for (int c = 0; c < kColumns; ++c) {
    if (auto bad = checkColumn(p, c)) return bad;
    for (SolverCard x : p.faceDown[c])
      if (!add(x)) return "a card is missing or there twice";
    for (SolverCard x : p.faceUp[c])
      if (!add(x)) return "a card is missing or there twice";
  }
  for (int suit = 0; suit < 4; ++suit) {
    if (p.home[suit] > 13) return "a foundation holds more than thirteen cards";
    // A suit has a pile, 0 to 3, exactly when it has cards home; a negative pile stands for none.
    if ((p.home[suit] > 0) != (p.homePile[suit] >= 0) || p.homePile[suit] > 3) return "a foundation pile is wrong";
    for (int suit2 = 0; suit2 < suit; ++suit2)
      if (p.homePile[suit] >= 0 && p.homePile[suit] == p.homePile[suit2]) return "two suits share a foundation";
    for (int r = 0; r < p.home[suit]; ++r)
      if (!add(static_cast<SolverCard>(4 * r + suit))) return "a card is missing or there twice";
  }
  if (p.talon.size() + p.stock.size() > kStockSize) return "the stock and talon hold more than 24 cards";
  for (SolverCard x : p.talon)
    if (!add(x)) return "a card is missing or there twice";
  for (SolverCard x : p.stock)
    if (!add(x)) return "a card is missing or there twice";
  // Repeats were refused above, so a clear bit here means a missing card.
  if (seen != (1ull << 52) - 1) return "a card is missing or there twice";
  return std::nullopt;
}

KlondikeDeal makeKlondikeDeal(const KlondikePosition& p) {
  KlondikeDeal deal;
  deal.draw = p.draw;
  KlondikeState& s = deal.start;
  for (int c = 0; c < kColumns; ++c) {
    for (std::size_t d = 0; d < p.faceDown[c].size(); ++d) deal.columnCards[columnStart(c) + d] = p.faceDown[c][d];
    s.down[c] = static_cast<std::uint8_t>(p.faceDown[c].size());
    s.upLen[c] = static_cast<std::uint8_t>(p.faceUp[c].size());
    for (std::size_t i = 0; i < p.faceUp[c].size(); ++i) s.up[c][i] = p.faceUp[c][i];
  }
  int n = 0;
  // Talon cards go first, so the cursor equals the talon's size: 3 talon and 5 stock cards give n
  // = 8, cursor 3 and mask 255.
  for (SolverCard x : p.talon) deal.stockOrder[n++] = x;
  for (SolverCard x : p.stock) deal.stockOrder[n++] = x;
  fillDealTables(deal, n);
  s.deck = deal.stockOrder;
  s.deckLen = static_cast<std::uint8_t>(n);
  s.cursor = static_cast<std::uint8_t>(p.talon.size());
  s.deckMask = n == 0 ? 0 : (1u << n) - 1;
  s.found = p.home;
  deal.startPiles = p.homePile;
  return deal;
}

KlondikePosition positionOf(const KlondikeDeal& deal, const KlondikeState& s) {
  KlondikePosition p;
  p.draw = deal.draw;
  for (int c = 0; c < kColumns; ++c) {
    // Face-down cards leave a column from the top only, so the first down[c] dealt cards are those
    // still there.
    for (int d = 0; d < s.down[c]; ++d) p.faceDown[c].push_back(deal.columnCards[columnStart(c) + d]);
    p.faceUp[c].assign(s.up[c].begin(), s.up[c].begin() + s.upLen[c]);
  }
  p.home = s.found;
  // Piles are numbered afresh in suit order, not taken from startPiles: with only suits 1 and 3
  // begun, they get piles 0 and 1.
  for (int suit = 0, pile = 0; suit < 4; ++suit)
    if (s.found[suit] > 0) p.homePile[suit] = static_cast<std::int8_t>(pile++);
  p.talon.assign(s.deck.begin(), s.deck.begin() + s.cursor);
  p.stock.assign(s.deck.begin() + s.cursor, s.deck.begin() + s.deckLen);
  return p;
}

}  // namespace dealgen
