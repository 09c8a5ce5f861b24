#include "solver/klondike/KlondikeRules.h"

#include <bit>

namespace dealgen {

namespace {
constexpr int kKing = 12;
constexpr std::uint8_t u8(int v) { return static_cast<std::uint8_t>(v); }
// For each card, the cards a run with it at the bottom could come to lie on, directly or
// over a chain of cards between: any higher card whose colour alternates to it.
constexpr auto kCoverable = [] {
  std::array<std::uint64_t, 52> t{};
  for (int c = 0; c < 52; ++c) {
    bool red = isRed(static_cast<SolverCard>(c));
    for (int r = rankOf(static_cast<SolverCard>(c)) + 1; r <= kKing; ++r) {
      red = !red;
      t[c] |= (red ? 0xcull : 0x3ull) << (4 * r);
    }
  }
  return t;
}();

}  // namespace

void KlondikeRules::flip(KlondikeState& s, int column) const {
  if (s.upLen[column] != 0 || s.down[column] == 0) return;
  --s.down[column];
  s.up[column][0] = deal_.columnCards[columnStart(column) + s.down[column]];
  s.upLen[column] = 1;
}

int KlondikeRules::pressed(const KlondikeState& s, int cursor) const {
  if (cursor >= s.deckLen) return 0;
  return cursor + deal_.draw < s.deckLen ? cursor + deal_.draw : s.deckLen;
}

void KlondikeRules::takeTalon(KlondikeState& s, int cursor, SolverCard& card) const {
  int at = cursor - 1;
  card = s.deck[at];
  for (int i = at; i + 1 < s.deckLen; ++i) s.deck[i] = s.deck[i + 1];
  --s.deckLen;
  s.deckMask &= ~(1u << deal_.stockPosition[card]);
  s.cursor = u8(at);
}

void KlondikeRules::apply(KlondikeState& s, const KlondikeMove& m) const {
  switch (m.kind) {
    case MoveKind::TableauToTableau: {
      int n = s.upLen[m.from] - m.start;
      for (int i = 0; i < n; ++i) s.up[m.to][s.upLen[m.to] + i] = s.up[m.from][m.start + i];
      s.upLen[m.to] = u8(s.upLen[m.to] + n);
      s.upLen[m.from] = m.start;
      flip(s, m.from);
      break;
    }
    case MoveKind::TableauToFoundation: {
      SolverCard c = s.up[m.from][--s.upLen[m.from]];
      ++s.found[suitOf(c)];
      flip(s, m.from);
      break;
    }
    case MoveKind::FoundationToTableau: {
      SolverCard c = u8((--s.found[m.from]) * 4 + m.from);
      s.up[m.to][s.upLen[m.to]++] = c;
      break;
    }
    case MoveKind::TalonToTableau: {
      SolverCard c;
      takeTalon(s, m.from, c);
      s.up[m.to][s.upLen[m.to]++] = c;
      break;
    }
    case MoveKind::TalonToFoundation: {
      SolverCard c;
      takeTalon(s, m.from, c);
      ++s.found[suitOf(c)];
      break;
    }
  }
}

// Emptying a column only helps while some king may still want a column of its own: only
// kings go there, one seated on an empty column gains nothing by moving, and a king at home
// that is safe there would carry nothing if brought back.
bool KlondikeRules::mayEmptyColumn(const KlondikeState& s) const {
  int kingsSettled = 0;
  for (int c = 0; c < kColumns; ++c)
    kingsSettled += (s.down[c] == 0) & (s.upLen[c] > 0) & (rankOf(s.up[c][0]) == kKing);
  for (int suit = 0; suit < 4; ++suit)
    kingsSettled += s.found[suit] == 13 && isSafeHome(s, static_cast<SolverCard>(kKing * 4 + suit));
  return kingsSettled < 4;
}

int KlondikeRules::addCardTargets(const ColumnTargets& targets, SolverCard c, KlondikeMove base, MoveList& out,
                                  int n) {
  if (!targets.takes(c)) return n;
  targets.forEach(c, [&](int column) {
    base.to = u8(column);
    out[n++] = base;
  });
  return n;
}

int KlondikeRules::addTalonCardMoves(const KlondikeState& s, const ColumnTargets& targets, int cursor, int presses,
                                     MoveList& out, int n) const {
  SolverCard c = s.deck[cursor - 1];
  if (goesHome(s, c) && n < kMaxMoves) out[n++] = {MoveKind::TalonToFoundation, u8(cursor), 0, u8(presses)};
  if (n + kColumns <= kMaxMoves)
    n = addCardTargets(targets, c, {MoveKind::TalonToTableau, u8(cursor), 0, u8(presses)}, out, n);
  return n;
}

// Under draw one the presses pass every cursor in turn: from the current one up to the
// end of the stock, then from the start again. Only cursors showing a wanted card matter.
int KlondikeRules::addDrawOneTalonMoves(const KlondikeState& s, std::uint64_t wanted, const ColumnTargets& targets,
                                        MoveList& out, int n) const {
  std::uint32_t shown = 0;  // bit per cursor whose talon top is wanted: cursor k shows deck[k - 1]
  for (int k = 0; k < s.deckLen; ++k) shown |= static_cast<std::uint32_t>(wanted >> s.deck[k] & 1) << (k + 1);
  const int cursor = s.cursor;
  for (std::uint32_t m = shown >> cursor << cursor; m; m &= m - 1) {
    int k = std::countr_zero(m);
    n = addTalonCardMoves(s, targets, k, k - cursor, out, n);
  }
  for (std::uint32_t m = shown & ((1u << cursor) - 1); m; m &= m - 1) {
    int k = std::countr_zero(m);
    n = addTalonCardMoves(s, targets, k, s.deckLen - cursor + 1 + k, out, n);
  }
  return n;
}

int KlondikeRules::addTalonMoves(const KlondikeState& s, const ColumnTargets& targets, MoveList& out, int n) const {
  if (s.deckLen == 0) return n;
  std::uint64_t wanted = targets.fitting();  // cards a column or their foundation takes
  for (int suit = 0; suit < 4; ++suit)
    if (s.found[suit] < 13) wanted |= 1ull << (s.found[suit] * 4 + suit);
  if (deal_.draw == 1) return addDrawOneTalonMoves(s, wanted, targets, out, n);
  std::uint32_t seen = 0;  // cursors already reached, bit per cursor value
  int cursor = s.cursor;
  for (int presses = 0; !(seen >> cursor & 1u); ++presses, cursor = pressed(s, cursor)) {
    seen |= 1u << cursor;
    if (cursor == 0 || !(wanted >> s.deck[cursor - 1] & 1)) continue;
    n = addTalonCardMoves(s, targets, cursor, presses, out, n);
  }
  return n;
}

// The cards a movable run of the tableau could come to lie on.
std::uint64_t KlondikeRules::coverable(const KlondikeState& s, bool mayEmpty) const {
  std::uint64_t cards = 0;
  for (int a = 0; a < kColumns; ++a) {
    if (s.upLen[a] == 0) continue;
    if (partialRuns_)
      for (int i = 1; i < s.upLen[a]; ++i) cards |= kCoverable[s.up[a][i]];
    SolverCard bottom = s.up[a][0];
    if (s.down[a] == 0 && (rankOf(bottom) == kKing || !mayEmpty)) continue;
    cards |= kCoverable[bottom];
  }
  return cards;
}

int KlondikeRules::generate(const KlondikeState& s, MoveList& out) const {
  int n = 0;
  for (int a = 0; a < kColumns; ++a)
    if (s.upLen[a] > 0 && goesHome(s, s.up[a][s.upLen[a] - 1]))
      out[n++] = {MoveKind::TableauToFoundation, u8(a), 0, 0};
  bool mayEmpty = mayEmptyColumn(s);
  const ColumnTargets targets(s);
  ColumnTargets plays = targets;  // for talon cards
  if (lazy_) plays.restrict(coverable(s, mayEmpty));
  for (int a = 0; a < kColumns; ++a) {
    if (s.upLen[a] == 0) continue;
    SolverCard bottom = s.up[a][0];
    if (s.down[a] == 0 && (rankOf(bottom) == kKing || !mayEmpty)) continue;
    n = addCardTargets(targets, bottom, {MoveKind::TableauToTableau, u8(a), 0, 0}, out, n);
  }
  n = addFoundationMoves(s, targets, out, n);
  if (partialRuns_) n = addPartialRunMoves(s, out, n);
  return addTalonMoves(s, plays, out, n);
}

int KlondikeRules::addFoundationMoves(const KlondikeState& s, const ColumnTargets& targets, MoveList& out,
                                      int n) const {
  for (int suit = 0; suit < 4; ++suit) {
    if (s.found[suit] == 0) continue;
    SolverCard c = u8((s.found[suit] - 1) * 4 + suit);
    if (isSafeHome(s, c)) continue;  // it could carry only home cards: down, it would just cover a card
    n = addCardTargets(targets, c, {MoveKind::FoundationToTableau, u8(suit), 0, 0}, out, n);
  }
  return n;
}

int KlondikeRules::foundationMoves(const KlondikeState& s, MoveList& out) const {
  return addFoundationMoves(s, ColumnTargets(s), out, 0);
}

// Under draw three the presses pass the cursors of the current pass (cursor, cursor + 3, ...
// and the end), then 0, 3, 6, ... and the end; cursor k shows deck[k - 1].
std::uint64_t KlondikeRules::shownDeckCards(const KlondikeState& s, int draw) {
  std::uint64_t cards = 0;
  if (draw == 1) {
    for (int k = 0; k < s.deckLen; ++k) cards |= 1ull << s.deck[k];
    return cards;
  }
  auto show = [&](int k) { cards |= k > 0 ? 1ull << s.deck[k - 1] : 0; };
  for (int k = s.cursor; k < s.deckLen; k += draw) show(k);
  for (int k = 0; k < s.deckLen; k += draw) show(k);
  show(s.deckLen);
  return cards;
}

// The same conditions generate puts on tableau and talon moves, asked only of the cards that
// fit on the given columns' tops. Kings fit on no top, so only run bottoms, run cards (with
// partial runs) and talon cards can qualify.
bool KlondikeRules::laysCardOn(const KlondikeState& s, unsigned columns) const {
  std::uint64_t fits = 0;
  for (; columns; columns &= columns - 1) {
    const int c = std::countr_zero(columns);
    fits |= kFitsOn[s.up[c][s.upLen[c] - 1]];
  }
  const bool mayEmpty = mayEmptyColumn(s);
  for (int a = 0; a < kColumns; ++a) {
    if (s.upLen[a] == 0) continue;
    if (partialRuns_)
      for (int i = 1; i < s.upLen[a]; ++i)
        if (fits >> s.up[a][i] & 1) return true;
    SolverCard bottom = s.up[a][0];
    if (s.down[a] == 0 && (rankOf(bottom) == kKing || !mayEmpty)) continue;
    if (fits >> bottom & 1) return true;
  }
  std::uint64_t talon = shownDeckCards(s, deal_.draw) & fits;
  if (lazy_ && talon) talon &= coverable(s, mayEmpty);
  return talon != 0;
}

// Part of a run onto another column; only kings go to empty columns, and no king lies on a card.
int KlondikeRules::addPartialRunMoves(const KlondikeState& s, MoveList& out, int n) const {
  for (int a = 0; a < kColumns; ++a)
    for (int i = 1; i < s.upLen[a]; ++i)
      for (int b = 0; b < kColumns && n < kMaxMoves; ++b)
        if (s.upLen[b] > 0 && canStack(s.up[b][s.upLen[b] - 1], s.up[a][i]))
          out[n++] = {MoveKind::TableauToTableau, u8(a), u8(b), 0, u8(i)};
  return n;
}

}  // namespace dealgen
