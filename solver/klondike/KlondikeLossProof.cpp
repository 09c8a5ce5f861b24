#include "solver/klondike/KlondikeLossProof.h"

#include <algorithm>

#include "solver/klondike/KlondikeHeuristic.h"
#include "solver/klondike/KlondikePath.h"
#include "solver/klondike/KlondikeStuckCards.h"

namespace dealgen {

namespace {
constexpr int kWorthWork = 16;

// On a board where a move brought cards down from the foundations and they still lie there
// as they came (`hosts`: their columns), a line needs only what the bringing down was for:
// more cards brought down, or a card laid on one of them. Any other move it could as well
// have made with them at home, from the board before (see KlondikeRules::settle).
bool servesBroughtDown(const KlondikeMove& m, unsigned hosts) {
  if (m.kind == MoveKind::FoundationToTableau) return true;
  return (m.kind == MoveKind::TableauToTableau || m.kind == MoveKind::TalonToTableau) && (hosts >> m.to & 1);
}

// The columns whose top a card brought down may be: next on its foundation and lying on a
// face-up card, or a king alone in its column (kings come down onto empty columns).
unsigned broughtDownTops(const KlondikeState& s) {
  unsigned tops = KlondikeRules::homeableOnHosts(s);
  for (int c = 0; c < kColumns; ++c) {
    if (s.upLen[c] != 1 || s.down[c] != 0) continue;
    const SolverCard king = s.up[c][0];
    if (rankOf(king) == 12 && s.found[suitOf(king)] == 12) tops |= 1u << c;
  }
  return tops;
}

// Whether on board `s`, just after cards came down, a card can be laid on one of them, now
// or after more come down: bringing a card down for nothing only makes boards the line can
// reach with it home. Gives up (true) after `work` boards, so a long hunt costs little.
bool worthBringingDown(const KlondikeRules& rules, const KlondikeState& s, int& work) {
  if (rules.laysCardOn(s, broughtDownTops(s))) return true;
  MoveList moves;
  const int n = rules.foundationMoves(s, moves);
  for (int i = 0; i < n; ++i) {
    if (--work < 0) return true;
    KlondikeState next = s;
    rules.apply(next, moves[i]);
    if (worthBringingDown(rules, next, work)) return true;
  }
  return false;
}

// Whether move `m` of board `s` lays a card on another card or, under draw three, takes a
// talon card. Stuck cards need a card that waits for another: sending cards home, turning one
// up and a king to an empty column only take such waits away, so a board not stuck stays so
// under them. Taking from the talon does too under draw one; under draw three it moves the
// cursor and regroups the stock, so cards the presses showed may no longer show.
bool mayStick(const KlondikeState& s, const KlondikeMove& m, int draw) {
  switch (m.kind) {
    case MoveKind::TableauToTableau:
    case MoveKind::FoundationToTableau:
      return s.upLen[m.to] > 0;
    case MoveKind::TalonToTableau:
      return s.upLen[m.to] > 0 || draw != 1;
    case MoveKind::TalonToFoundation:
      return draw != 1;
    default:
      return false;
  }
}
}  // namespace

void KlondikeLossProof::expand(const KlondikeRules& rules, const Open& node, std::uint32_t index, SearchGoal& goal) {
  KlondikeState s;
  unpackState(node.state, rules.deal(), s);
  if (node.covers && hasStuckCards(s, rules.deal(), rules.partialRuns())) return;  // lost: no child can win
  children_.clear();
  BlockedCounter blocked(s, order_.blockedWeight ? blockedCount(s, rules.deal()) : 0, rules.deal());
  const unsigned hosts = rules.homeFromHosts() ? KlondikeRules::homeableOnHosts(s) : 0;
  auto add = [&](const KlondikeState& child, const KlondikeMove& m, int, const PackedState& packed, std::uint64_t hash,
                 unsigned changed) {
    if (hosts && !servesBroughtDown(m, hosts)) return;
    int work = kWorthWork;
    if (m.kind == MoveKind::FoundationToTableau && rules.homeFromHosts() && !worthBringingDown(rules, child, work))
      return;
    if (!table_.insert(hash)) return;
    markPressable(child, rules.deal().draw);
    const int childBlocked = order_.blockedWeight ? blocked.child(child, changed) : 0;
    children_.push_back({{packed, index, m.pack(), mayStick(s, m, rules.deal().draw)}, workLeft(order_, child, childBlocked)});
  };
  forEachChild(rules, s, node.state, false, 0, index, goal, add, [this](std::uint64_t hash) { table_.prefetch(hash); });
  std::stable_sort(children_.begin(), children_.end(),
                   [](const Child& a, const Child& b) { return a.rank > b.rank; });  // the best one last, popped first
  for (const Child& c : children_) open_.push_back(c.open);
}

// A board reaches every board its stock presses lead to, and its talon plays include theirs:
// once it is met, those boards need no search of their own (a win from one is a win from it).
// Only a cursor off the cycle of presses (after a talon play under draw three) has such boards
// apart from its own: the later cursors of its pass and the cycle.
// The hashes are made and their slots prefetched first, so their cache misses overlap.
void KlondikeLossProof::markPressable(const KlondikeState& s, int draw) {
  std::uint64_t hashes[kStockSize];  // one a press at most
  int n = 0;
  packing::forEachPressedHash(s, draw, [&](std::uint64_t hash) {
    table_.prefetch(hash);
    hashes[n++] = hash;
  });
  for (int i = 0; i < n; ++i) table_.insert(hashes[i]);
}

LossProofResult KlondikeLossProof::search(const KlondikeRules& given, const KlondikeState& root, std::int64_t limit,
                                          std::int64_t& expansions) {
  KlondikeRules rules = given;
  rules.setHomeFromHosts(homeFromHosts_);
  rules.setLastDeckCardHome(lastDeckCardHome_);
  open_.clear();
  links_.clear();
  table_.clear();
  LossProofResult result;
  KlondikeState s = root;
  rules.settle(s, {}, [](const KlondikeMove&) {});  // as expandLine settles it
  if (isTriviallyWon(s)) {  // the forced home moves alone win: the board has no child to meet
    result.solved = true;
    result.moves = expandLine(rules, root, {});
    result.steps = stepsOf(result.moves);
    return result;
  }
  if (hasStuckCards(s, rules.deal(), rules.partialRuns())) {
    result.exhausted = true;
    return result;
  }
  PackedState packed;
  table_.insert(packState(s, packed, false, rules.deal().draw));
  markPressable(s, rules.deal().draw);
  open_.push_back({packed, kNoParent, 0, false});
  SearchGoal goal;
  goal.steps = 1 << 30;  // no bound: a proof must cover lines of any length
  for (std::int64_t n = 0;; ++n) {
    if (open_.empty()) {
      result.exhausted = true;
      return result;
    }
    if (n >= limit) return result;
    if ((n & 255) == 255 && cancel_ && cancel_->load(std::memory_order_relaxed)) return result;
    const Open node = open_.back();
    open_.pop_back();
    links_.push_back({node.parent, node.move});
    ++expansions;
    expand(rules, node, static_cast<std::uint32_t>(links_.size() - 1), goal);
    if (goal.found) break;
  }
  result.solved = true;
  result.moves = expandLine(rules, root, lineTo(links_, goal));
  result.steps = stepsOf(result.moves);
  return result;
}

}  // namespace dealgen
