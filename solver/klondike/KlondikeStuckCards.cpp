#include "solver/klondike/KlondikeStuckCards.h"

#include <array>
#include <bit>
#include <cstdint>

#include "solver/klondike/KlondikeRules.h"

namespace dealgen {

namespace {

constexpr int kKing = 12;
constexpr std::uint64_t bit(int card) { return 1ull << card; }

// The ways each tableau card may leave, as the cards each way needs gone first; a way that
// can never be taken needs the card itself gone. `carriers`: with partial runs, the cards
// below it in its run, any of which may take it along.
struct Ways {
  std::uint64_t tableau = 0;
  std::array<std::array<std::uint64_t, 4>, 52> needs;
  std::array<std::uint64_t, 52> carriers;
};

struct Columns {
  std::uint64_t tableau = 0, faceDown = 0, bottoms = 0;
  std::uint64_t deck = 0, hidden = 0;  // stock and talon cards; those no press can show
  std::array<std::uint64_t, 52> above;     // for tableau cards: the cards above them
  std::array<std::int8_t, 52> runBottom;   // for face-up cards
  std::array<std::uint64_t, 52> runBelow;  // for face-up cards: their run's cards below them
};

// The stock and talon cards, and those that presses alone never show.
void readDeck(const KlondikeState& s, int draw, Columns& out) {
  for (int k = 0; k < s.deckLen; ++k) {
    out.deck |= bit(s.deck[k]);
    out.above[s.deck[k]] = 0;
  }
  if (draw != 1) out.hidden = out.deck & ~KlondikeRules::shownDeckCards(s, draw);
}

void readColumns(const KlondikeState& s, const KlondikeDeal& deal, Columns& out) {
  for (int c = 0; c < kColumns; ++c) {
    std::uint64_t higher = 0;
    for (int i = s.upLen[c] - 1; i >= 0; --i) {
      const int card = s.up[c][i];
      out.above[card] = higher;
      out.runBottom[card] = static_cast<std::int8_t>(s.up[c][0]);
      higher |= bit(card);
    }
    std::uint64_t below = 0;
    for (int i = 0; i < s.upLen[c]; ++i) {
      out.runBelow[s.up[c][i]] = below;
      below |= bit(s.up[c][i]);
    }
    if (s.upLen[c] > 0) out.bottoms |= bit(s.up[c][0]);
    for (int i = s.down[c] - 1; i >= 0; --i) {
      const int card = deal.columnCards[static_cast<std::size_t>(columnStart(c) + i)];
      out.above[card] = higher;
      out.faceDown |= bit(card);
      higher |= bit(card);
    }
    out.tableau |= higher;
  }
  readDeck(s, deal.draw, out);
}

// Card `c` onto one of its hosts, after the cards in `first`: a host in the tableau once the
// cards above it have left, one in the stock or talon once it has left there for the tableau,
// a foundation card at hand. A king needs only an empty column, taken as always coming.
void addHosts(const Columns& l, int c, std::uint64_t first, std::array<std::uint64_t, 4>& needs) {
  const int rank = c >> 2;
  if (rank == kKing) {
    needs[1] = first;
    return;
  }
  const int host = 4 * (rank + 1) + ((c & 2) ? 0 : 2);  // a red card lies on black hosts and the other way
  for (int h = 0; h < 2; ++h) {
    const std::uint64_t b = bit(host + h);
    needs[1 + h] = first | (l.tableau & b ? l.above[host + h] : l.deck & b);
  }
}

void findWays(const Columns& l, bool partialRuns, Ways& w) {
  w.tableau = l.tableau;
  const std::uint64_t inPlay = l.tableau | l.deck;
  std::array<std::uint64_t, 52> home;  // to go home: the cards above it and lower cards of its suit, and those above them
  for (int suit = 0; suit < 4; ++suit) {
    std::uint64_t lower = 0;
    for (int r = 0; r <= kKing; ++r) {
      const int c = 4 * r + suit;
      if (!(inPlay & bit(c))) continue;
      home[c] = lower | l.above[c];
      lower |= bit(c) | l.above[c];
    }
  }
  // A stock or talon card leaves the deck home or onto a host, or, a king, to an empty column.
  for (std::uint64_t m = l.deck; m; m &= m - 1) {
    const int c = std::countr_zero(m);
    w.needs[c] = {home[c], bit(c), bit(c), bit(c)};
    w.carriers[c] = 0;
    addHosts(l, c, 0, w.needs[c]);
  }
  for (std::uint64_t m = l.tableau; m; m &= m - 1) {
    const int c = std::countr_zero(m);
    const bool down = l.faceDown & bit(c);
    const std::uint64_t first = down ? l.above[c] : 0;  // to be turned up
    const bool bottom = down || (l.bottoms & bit(c));
    std::array<std::uint64_t, 4>& needs = w.needs[c];
    needs = {home[c], bit(c), bit(c), bit(c)};
    w.carriers[c] = 0;
    if (!bottom) {  // inside a face-up run: taken along when a card below it moves
      if (partialRuns) w.carriers[c] = l.runBelow[c];
      else needs[3] = bit(l.runBottom[c]);
    }
    if (!bottom && !partialRuns) continue;
    addHosts(l, c, first, needs);
  }
}

}  // namespace

bool hasStuckCards(const KlondikeState& s, const KlondikeDeal& deal, bool partialRuns) {
  Columns l;
  readColumns(s, deal, l);
  Ways w;
  findWays(l, partialRuns, w);
  std::uint64_t stuck = w.tableau | l.deck;
  for (bool changed = true; changed && stuck;) {
    changed = false;
    for (std::uint64_t m = stuck; m; m &= m - 1) {
      const int c = std::countr_zero(m);
      // A card no press shows comes up only once another stock or talon card has left.
      if ((l.hidden & bit(c)) && !(l.deck & ~stuck)) continue;
      const std::array<std::uint64_t, 4>& needs = w.needs[c];
      const bool leaves = !(needs[0] & stuck) || !(needs[1] & stuck) || !(needs[2] & stuck) ||
                          !(needs[3] & stuck) || (w.carriers[c] & ~stuck);
      if (!leaves) continue;
      stuck &= ~bit(c);
      changed = true;
    }
  }
  return stuck != 0;
}

}  // namespace dealgen
