/*
 * Moves single talon plays to other places in a won line and keeps a change when the whole line
 * still plays and takes fewer steps. tighten first turns the moves into plays that do not depend
 * on stock positions, then calls improveOnce until it finds nothing more. make is the common
 * ground: it checks a play on the board at hand and works out its position, run start and presses
 * afresh. The final list is made by playing the plays through once more.
 */
#include "solver/klondike/KlondikeLineTightener.h"

#include <algorithm>

namespace dealgen {

namespace {
constexpr std::uint8_t u8(int v) { return static_cast<std::uint8_t>(v); }
bool isTalon(MoveKind k) { return k == MoveKind::TalonToTableau || k == MoveKind::TalonToFoundation; }
// How far back a talon play is tried: further moves rarely stay legal.
constexpr std::size_t kReach = 40;
}  // namespace

// A talon move's `from` counts cards from 1, and it goes stale once another talon card is played
// earlier, so the card itself is stored. False also when the list does not bring 52 cards home;
// `plays` may then be partly filled.
bool KlondikeLineTightener::toPlays(const std::vector<KlondikeMove>& moves, std::vector<Play>& plays) const {
  KlondikeState s = initialState(rules_.deal());
  for (const KlondikeMove& m : moves) {
    Play p{m.kind, m.from, m.to};
    if (isTalon(m.kind)) {
      if (m.from == 0 || m.from > s.deckLen) return false;
      p.a = s.deck[m.from - 1];
    }
    KlondikeMove check;
    if (!make(s, p, check)) return false;
    plays.push_back(p);
  }
  return foundationCount(s) == 52;
}

bool KlondikeLineTightener::fits(const KlondikeState& s, SolverCard c, int column) const {
  if (s.upLen[column] == 0) return rankOf(c) == 12;
  return canStack(s.up[column][s.upLen[column] - 1], c);
}

// The board changes only when the play is legal, as apply comes last; `m` may be half filled after
// a refusal.
bool KlondikeLineTightener::make(KlondikeState& s, const Play& p, KlondikeMove& m) const {
  m = {p.kind, p.a, p.b, 0};
  switch (p.kind) {
    case MoveKind::TableauToTableau: {
      if (p.a == p.b) return false;
      // With a run of 9, 8, 7 going onto an 8, the 7 leads and lead is 2, which is allowed only
      // when partial runs are. An empty source column fails the test below, as lead and the run
      // length are both 0.
      int lead = 0;  // the one card of the run that fits the target leads the move
      while (lead < s.upLen[p.a] && !fits(s, s.up[p.a][lead], p.b)) ++lead;
      if (lead == s.upLen[p.a] || (lead > 0 && !rules_.partialRuns())) return false;
      m.start = u8(lead);
      break;
    }
    case MoveKind::TableauToFoundation: {
      if (s.upLen[p.a] == 0) return false;
      SolverCard top = s.up[p.a][s.upLen[p.a] - 1];
      // found counts the suit's cards at home, which equals the rank of the next one: with 3 home,
      // ranks 0 to 2 lie there and rank 3 fits.
      if (s.found[suitOf(top)] != rankOf(top)) return false;
      break;
    }
    case MoveKind::FoundationToTableau:
      // The top card is rebuilt from the count: 5 cards home in suit 2 give 4 * 4 + 2 = 18.
      if (s.found[p.a] == 0 || !fits(s, u8((s.found[p.a] - 1) * 4 + p.a), p.b)) return false;
      break;
    case MoveKind::TalonToTableau:
    case MoveKind::TalonToFoundation: {
      int at = 0;
      while (at < s.deckLen && s.deck[at] != p.a) ++at;
      if (at == s.deckLen) return false;
      if (p.kind == MoveKind::TalonToFoundation ? s.found[suitOf(p.a)] != rankOf(p.a) : !fits(s, p.a, p.b)) return false;
      int cursor = s.cursor, presses = 0;
      for (; cursor != at + 1; cursor = rules_.pressed(s, cursor))
        if (++presses > 2 * kStockSize + 2) return false;  // never on top under this draw
      m.from = u8(at + 1);
      m.presses = u8(presses);
      break;
    }
  }
  rules_.apply(s, m);
  return true;
}

int KlondikeLineTightener::replay(KlondikeState s, const std::vector<Play>& plays, std::size_t from, int limit) const {
  int steps = 0;
  KlondikeMove m;
  for (std::size_t i = from; i < plays.size(); ++i) {
    if (!make(s, plays[i], m)) return -1;
    steps += m.steps();
    // Reaching the limit is refused as well as passing it, so a change that only equals the old
    // length is not kept, and hopeless replays end early.
    if (steps >= limit) return -1;
  }
  return steps;
}

// Tries each talon play that needed presses at the other places within reach, earlier and
// later, and keeps the first change that saves steps.
bool KlondikeLineTightener::improveOnce(std::vector<Play>& plays, int& steps) const {
  // states[i] and before[i] are the board and the steps before play i, so a trial can start at the
  // first play it alters.
  std::vector<KlondikeState> states{initialState(rules_.deal())};
  std::vector<int> before{0}, presses;
  KlondikeMove m;
  for (const Play& p : plays) {
    KlondikeState s = states.back();
    make(s, p, m);
    states.push_back(s);
    before.push_back(before.back() + m.steps());
    presses.push_back(m.presses);
  }
  auto tryMove = [&](std::size_t j, std::size_t i) {
    std::vector<Play> moved = plays;
    Play p = moved[j];
    moved.erase(moved.begin() + static_cast<std::ptrdiff_t>(j));
    // The play ends up at index i of the new list either way. Moving 5 to 3 gives 0 1 2 5 3 4, and
    // moving 3 to 5 gives 0 1 2 4 5 3.
    moved.insert(moved.begin() + static_cast<std::ptrdiff_t>(i), p);
    std::size_t from = std::min(i, j);
    // With 120 steps in all and 50 before `from`, the replayed rest must take fewer than 70.
    int rest = replay(states[from], moved, from, steps - before[from]);
    if (rest < 0) return false;
    plays = std::move(moved);
    steps = before[from] + rest;
    return true;
  };
  for (std::size_t j = 0; j < plays.size(); ++j) {
    if (!isTalon(plays[j].kind) || presses[j] == 0) continue;
    // The nearest places come first: for j = 50, i runs from 49 down to 10. A success returns at
    // once, because states, before and presses no longer match the changed plays.
    for (std::size_t i = j; i-- > (j > kReach ? j - kReach : 0);)
      if (tryMove(j, i)) return true;
    for (std::size_t i = j + 1; i < plays.size() && i <= j + kReach; ++i)
      if (tryMove(j, i)) return true;
  }
  return false;
}

std::vector<KlondikeMove> KlondikeLineTightener::tighten(const std::vector<KlondikeMove>& moves) const {
  std::vector<Play> plays;
  // A list that does not replay to a win is handed back untouched.
  if (!toPlays(moves, plays)) return moves;
  int steps = stepsOf(moves);
  bool changed = false;
  while (improveOnce(plays, steps)) changed = true;
  if (!changed) return moves;
  std::vector<KlondikeMove> out;
  // Moved plays shift the stock positions and presses of others, so the moves are rebuilt from the
  // start of the deal.
  KlondikeState s = initialState(rules_.deal());
  KlondikeMove m;
  for (const Play& p : plays) {
    make(s, p, m);
    out.push_back(m);
  }
  return out;
}

}  // namespace dealgen
