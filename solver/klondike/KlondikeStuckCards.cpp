#include "solver/klondike/KlondikeStuckCards.h"

#include <array>
#include <bit>
#include <cstdint>

#include "solver/klondike/KlondikeRules.h"

namespace dealgen {

namespace {

constexpr std::uint64_t bit(int card) { return 1ull << card; }
constexpr std::uint64_t kAllCards = (1ull << 52) - 1;
constexpr std::uint64_t kSpadeOfEachRank = 0x1111111111111ull;  // bit 4r
constexpr std::uint64_t kBlack = kSpadeOfEachRank * 3, kRed = kSpadeOfEachRank * 12;
constexpr std::uint64_t kKings = 0xFull << 48;

// Bit per card with a host among `at` (one rank up, other colour), and every king.
constexpr std::uint64_t withHostAmong(std::uint64_t at) {
  const std::uint64_t black = ((at & kBlack) | (at & kBlack) >> 1) & kSpadeOfEachRank;  // bit 4r: a black card of rank r
  const std::uint64_t red = ((at & kRed) >> 2 | (at & kRed) >> 3) & kSpadeOfEachRank;
  return (black >> 4) * 12 | (red >> 4) * 3 | kKings;
}

// The tableau as masks: per card itself with the cards above it and the card under it.
struct Tableau {
  std::uint64_t cards = 0, faceUp = 0, bottoms = 0, tops = 0;
  std::array<std::uint64_t, 52> withAbove;
  std::array<std::int8_t, 52> under;  // -1 for a column's lowest card
};

void readTableau(const KlondikeState& s, const KlondikeDeal& deal, Tableau& t) {
  for (int c = 0; c < kColumns; ++c) {
    std::uint64_t higher = 0;
    int last = -1;
    auto lay = [&](int card) {
      higher |= bit(card);
      t.withAbove[card] = higher;
      if (last >= 0) t.under[last] = static_cast<std::int8_t>(card);
      else t.tops |= bit(card);
      last = card;
    };
    for (int i = s.upLen[c] - 1; i >= 0; --i) lay(s.up[c][i]);
    t.faceUp |= higher;
    if (s.upLen[c] > 0) t.bottoms |= bit(s.up[c][0]);
    for (int i = s.down[c] - 1; i >= 0; --i) lay(deal.columnCards[static_cast<std::size_t>(columnStart(c) + i)]);
    if (last >= 0) t.under[last] = -1;
    t.cards |= higher;
  }
}

}  // namespace

// Cards leave by the rules of the header until none can; the order does not matter, as a
// card's ways only open up as others leave. Freed cards of a column always form its top part:
// a card below the others leaves home or, face down, onto a host only once every card above it
// has, and a face-up card leaving onto a host takes the cards above it along (with partial
// runs as carriers, else as its run). So a tableau card's host is at hand once it is exposed
// (on top or the highest card still there), and a card goes home when it is exposed (or in
// the stock or talon) and the lowest card of its suit still there; every round tests all cards
// at once on those masks.
bool hasStuckCards(const KlondikeState& s, const KlondikeDeal& deal, bool partialRuns) {
  std::uint64_t deck = 0;
  for (int k = 0; k < s.deckLen; ++k) deck |= bit(s.deck[k]);
  // Under draw three, a card no press shows comes up only once another deck card has left.
  const std::uint64_t hidden = deal.draw != 1 ? deck & ~KlondikeRules::shownDeckCards(s, deal.draw) : 0;
  Tableau t;
  readTableau(s, deal, t);
  // Face-down cards move onto hosts only when exposed; with whole runs only a run's bottom does.
  const std::uint64_t movers = deck | t.bottoms | (partialRuns ? t.faceUp : 0);
  std::uint64_t stuck = t.cards | deck, exposed = t.tops;  // exposed: no card above it is still there
  for (;;) {
    std::uint64_t lowest = 0;  // per suit, its lowest card still stuck
    for (int suit = 0; suit < 4; ++suit) {
      const std::uint64_t m = stuck & kSpadeOfEachRank << suit;
      lowest |= m & (0 - m);
    }
    // Hosts at hand: cards gone or on a foundation, and exposed ones.
    const std::uint64_t onHost = (movers | (exposed & ~t.faceUp)) & withHostAmong((kAllCards & ~stuck) | exposed);
    std::uint64_t leave = stuck & (onHost | (lowest & (deck | exposed)));
    if (!(deck & ~stuck)) leave &= ~hidden;
    if (!leave) return stuck != 0;
    stuck &= ~(leave & deck);
    for (std::uint64_t m = leave & t.cards; m; m &= m - 1) {
      const int c = std::countr_zero(m);
      stuck &= ~t.withAbove[c];
      if (t.under[c] >= 0) exposed |= bit(t.under[c]);
    }
    if (!stuck) return false;
  }
}

}  // namespace dealgen
