#pragma once
#include <array>
#include <bit>
#include <cstddef>
#include <new>

#include "solver/klondike/ColumnTargets.h"
#include "solver/klondike/KlondikeMove.h"
#include "solver/klondike/KlondikeState.h"

namespace dealgen {

inline constexpr int kMaxMoves = 128;
// Room for a board's moves, left uninitialised: generate fills the first ones it returns, so
// clearing all of them on every expansion would be wasted.
class MoveList {
 public:
  KlondikeMove& operator[](int i) { return moves()[i]; }
  const KlondikeMove& operator[](int i) const { return moves()[i]; }

 private:
  KlondikeMove* moves() { return std::launder(reinterpret_cast<KlondikeMove*>(room_)); }
  const KlondikeMove* moves() const { return std::launder(reinterpret_cast<const KlondikeMove*>(room_)); }
  alignas(KlondikeMove) std::byte room_[sizeof(KlondikeMove) * kMaxMoves];
};

// The solver's rules on its compact board. Tableau-to-tableau moves carry the whole face-up
// run of the source; talon moves include the stock presses that bring the card up.
class KlondikeRules {
 public:
  // `partialRuns` also allows tableau moves of part of a run: for measuring what the
  // whole-run rule of the library costs, never for library solutions.
  explicit KlondikeRules(const KlondikeDeal& deal, bool partialRuns = false) : deal_(deal), partialRuns_(partialRuns) {}

  // Legal, not obviously useless moves of `s`; returns their number.
  int generate(const KlondikeState& s, MoveList& out) const;
  // The foundation-to-tableau moves among them, in the same order; returns their number.
  int foundationMoves(const KlondikeState& s, MoveList& out) const;
  // Whether generate yields a tableau or talon move onto one of the columns in bit mask
  // `columns` (none of them empty), found without listing the moves.
  bool laysCardOn(const KlondikeState& s, unsigned columns) const;
  void apply(KlondikeState& s, const KlondikeMove& m) const;
  // Sends every card home that no other card can still need (repeatedly); returns the steps.
  // When `record` is given, the moves made are appended to it.
  template <class Record>
  int autoPlay(KlondikeState& s, Record&& record) const;
  int autoPlay(KlondikeState& s) const {
    return autoPlay(s, [](const KlondikeMove&) {});
  }
  // True when the top card `c` goes home at once: it is next on its foundation and no card
  // can still need it.
  static bool homesAtOnce(const KlondikeState& s, SolverCard c) { return goesHome(s, c) && isSafeHome(s, c); }
  // Cursor after one stock press.
  int pressed(const KlondikeState& s, int cursor) const;
  const KlondikeDeal& deal() const { return deal_; }
  // Under draw one with every stock turn alike, a talon card only needs to go to the tableau
  // when a run will come to lie on it: until then it can wait where it is, and no card it
  // covers could go home meanwhile (that card needs it home first). `lazy` generates talon
  // plays only while a movable run could follow (with partial runs: any face-up card).
  // Foundation cards are not held back: the card they would cover could go home while they wait.
  void setLazyPlays(bool lazy) { lazy_ = lazy; }
  bool partialRuns() const { return partialRuns_; }
  // The loss proof also sends home a top card that lies on a face-up card and is next on its
  // foundation (see settle).
  void setHomeFromHosts(bool on) { homeFromHosts_ = on; }
  bool homeFromHosts() const { return homeFromHosts_; }
  // The loss proof under draw three also sends home the last card of the stock and talon when
  // it may (see lastDeckCardHomes).
  void setLastDeckCardHome(bool on) { lastDeckCardHome_ = on; }
  bool lastDeckCardHome() const { return lastDeckCardHome_; }
  // Whether, under draw three, the last card of the stock and talon is next on its foundation,
  // the card below it there is safe, and the cursor is on the cycle of presses (see settle).
  static bool lastDeckCardHomes(const KlondikeState& s, int draw);
  // The forced home moves after move `m`: autoPlay, and with homeFromHosts and
  // lastDeckCardHome the home moves above.
  template <class Record>
  int settle(KlondikeState& s, const KlondikeMove& m, Record&& record) const;
  // Bit per column whose top is next on its foundation and lies on a face-up card: after
  // settle, only the cards a move just brought down.
  static unsigned homeableOnHosts(const KlondikeState& s, unsigned columns = (1u << kColumns) - 1);
  // Bit per stock or talon card that presses alone can bring to the talon's top: under draw
  // one every card, under draw three those of the cursors the presses pass.
  static std::uint64_t shownDeckCards(const KlondikeState& s, int draw);

 private:
  static bool isSafeHome(const KlondikeState& s, SolverCard c);
  static bool goesHome(const KlondikeState& s, SolverCard c) { return s.found[suitOf(c)] == rankOf(c); }
  void flip(KlondikeState& s, int column) const;
  void takeTalon(KlondikeState& s, int cursor, SolverCard& card) const;
  bool mayEmptyColumn(const KlondikeState& s) const;
  int addTalonMoves(const KlondikeState& s, const ColumnTargets& targets, MoveList& out, int n) const;
  int addDrawOneTalonMoves(const KlondikeState& s, std::uint64_t wanted, const ColumnTargets& targets, MoveList& out,
                           int n) const;
  int addTalonCardMoves(const KlondikeState& s, const ColumnTargets& targets, int cursor, int presses, MoveList& out,
                        int n) const;
  std::uint64_t coverable(const KlondikeState& s, bool mayEmpty) const;
  static int addCardTargets(const ColumnTargets& targets, SolverCard c, KlondikeMove base, MoveList& out, int n);
  int addPartialRunMoves(const KlondikeState& s, MoveList& out, int n) const;
  int addFoundationMoves(const KlondikeState& s, const ColumnTargets& targets, MoveList& out, int n) const;

  KlondikeDeal deal_;
  bool partialRuns_ = false;
  bool lazy_ = false;
  bool homeFromHosts_ = false;
  bool lastDeckCardHome_ = false;
};

// A card nothing can need any more: every card that could come to lie on it, directly or over
// a chain (other colour one rank lower, same colour two lower, ...), is home, so even a card
// brought back down from a foundation could only carry home cards. Aces carry nothing, and a
// two only an ace, which may as well go home itself.
inline bool KlondikeRules::isSafeHome(const KlondikeState& s, SolverCard c) {
  int r = rankOf(c);
  if (r <= 1) return true;
  int other = isRed(c) ? 0 : 2;
  return s.found[other] >= r && s.found[other + 1] >= r && s.found[suitOf(c) ^ 1] >= r - 1;
}

template <class Record>
int KlondikeRules::autoPlay(KlondikeState& s, Record&& record) const {
  int steps = 0;
  for (bool moved = true; moved;) {
    moved = false;
    for (int c = 0; c < kColumns; ++c) {
      if (s.upLen[c] == 0) continue;
      SolverCard top = s.up[c][s.upLen[c] - 1];
      if (!homesAtOnce(s, top)) continue;
      KlondikeMove m{MoveKind::TableauToFoundation, static_cast<std::uint8_t>(c), 0, 0};
      apply(s, m);
      record(m);
      ++steps;
      moved = true;
    }
    // Under draw three a talon card leaving shifts how the stock is dealt out in threes, so a
    // card the line needs could stop showing: only draw one sends the talon top home by itself.
    if (s.cursor > 0 && deal_.draw == 1) {
      SolverCard top = s.deck[s.cursor - 1];
      if (homesAtOnce(s, top)) {
        KlondikeMove m{MoveKind::TalonToFoundation, s.cursor, 0, 0};
        apply(s, m);
        record(m);
        ++steps;
        moved = true;
      }
    }
  }
  return steps;
}

// A top card X that lies on a face-up card H and is next on its foundation can come back
// down onto H (still the top) by a move of the game: the boards with X home and with X on H
// reach each other, so they win or lose alike, and the proof keeps the one with X home. A
// line from X on H is followed from X home by bringing X (and what went home after it) down
// just before a card is laid on it or a lower card of its suit comes down, so the card a move
// brought down stays for the next move. The boards part only where a card is safe at home
// with X home and not with X on H (forced home, not brought down, a king settled): each such
// card stays safe at home from then on, and the rest of the line is found from there.
//
// Under draw three the last card X of the stock and talon, next on its foundation, goes home
// too (see lastDeckCardHomes), taken after the presses to the end of the stock: with the
// cursor on the cycle those presses stay within the boards merged with it.
template <class Record>
int KlondikeRules::settle(KlondikeState& s, const KlondikeMove& m, Record&& record) const {
  if (!homeFromHosts_ && !lastDeckCardHome_) return autoPlay(s, record);
  if (m.kind == MoveKind::FoundationToTableau) return 0;
  int steps = autoPlay(s, record);
  for (bool moved = true; moved;) {
    moved = false;
    for (int c = 0; c < kColumns && homeFromHosts_ && !moved; ++c) {
      if (s.upLen[c] < 2) continue;
      const SolverCard top = s.up[c][s.upLen[c] - 1];
      if (!goesHome(s, top)) continue;
      const KlondikeMove home{MoveKind::TableauToFoundation, static_cast<std::uint8_t>(c), 0, 0};
      apply(s, home);
      record(home);
      steps += 1 + autoPlay(s, record);
      moved = true;
    }
    if (moved || !lastDeckCardHome_ || !lastDeckCardHomes(s, deal_.draw)) continue;
    int presses = 0;
    for (int cursor = s.cursor; cursor != s.deckLen; cursor = pressed(s, cursor)) ++presses;
    const KlondikeMove home{MoveKind::TalonToFoundation, s.deckLen, 0, static_cast<std::uint8_t>(presses)};
    apply(s, home);
    record(home);
    steps += home.steps() + autoPlay(s, record);
    moved = true;
  }
  return steps;
}

// Board A has X last in the stock and talon, next on its foundation, the card below X there
// safe; board B is A with X home, the cursor where it was. B wins whenever A does: B plays
// A's line, pressing from cursor k where A is at k, from A's end of the stock where B is at
// its end. Up to X every card lies where it did, so B's presses pass at least the cursors
// A's pass (A's last cursor but one may become B's end) and B shows the card A shows there;
// a card A takes leaves both alike. Where A shows X, B shows the card before it or nothing;
// when A plays X, B does nothing or brings X down onto the same host. No line needs the safe
// card below X brought down, and B may do all else A may. The board after the presses and
// the home move is B at the end of its stock, which is merged with B when A's cursor is on
// the cycle (0, 3, 6, ... and the end). Off the cycle B is not reachable: nothing is sent.
// Any other stock card sent home regroups the cards after it: a line can lose a card.
inline bool KlondikeRules::lastDeckCardHomes(const KlondikeState& s, int draw) {
  if (draw == 1 || s.deckLen == 0 || (s.cursor != s.deckLen && s.cursor % draw != 0)) return false;
  const SolverCard x = s.deck[s.deckLen - 1];
  return goesHome(s, x) && (rankOf(x) == 0 || isSafeHome(s, static_cast<SolverCard>(x - 4)));
}

// Of the columns in bit mask `columns` only.
inline unsigned KlondikeRules::homeableOnHosts(const KlondikeState& s, unsigned columns) {
  unsigned homeable = 0;
  for (; columns; columns &= columns - 1) {
    const int c = std::countr_zero(columns);
    if (s.upLen[c] >= 2 && goesHome(s, s.up[c][s.upLen[c] - 1])) homeable |= 1u << c;
  }
  return homeable;
}

}  // namespace dealgen
