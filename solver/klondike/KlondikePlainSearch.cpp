/*
 * Decides a position by depth-first search over boards with every card written out. solve pops a
 * board from a stack, drops it if its key was met, and otherwise lets Children push a changed copy
 * for each move, so no move is ever undone. Piles keep their top card last; card c has suit c & 3
 * and rank c / 4, the ace being 0.
 */
#include "solver/klondike/KlondikePlainSearch.h"

#include <array>
#include <unordered_set>
#include <vector>

namespace dealgen {

namespace {

// Cards below index down[t] are face down, those from there to len[t] face up. Twenty slots
// suffice for six face-down cards under a run of thirteen.
struct Board {
  std::array<std::array<std::uint8_t, 20>, kColumns> col{};  // bottom first
  std::array<std::uint8_t, kColumns> len{}, down{};
  std::array<std::uint8_t, 4> home{};
  std::array<std::uint8_t, 24> stock{}, talon{};  // tops last
  std::uint8_t stockLen = 0, talonLen = 0;
};

bool red(int c) { return (c & 3) >= 2; }
bool goesOn(int lower, int upper) { return lower / 4 == upper / 4 + 1 && red(lower) != red(upper); }
bool homeTakes(const Board& b, int c) { return b.home[c & 3] == c / 4; }
bool tableauTakes(const Board& b, int t, int c) { return b.len[t] == 0 ? c / 4 == 12 : goesOn(b.col[t][b.len[t] - 1], c); }

// Equal counts mean the last face-up card has left: with down 3 and len 3, down becomes 2 and the
// card at index 2 is face up.
void flipTop(Board& b, int t) {
  if (b.len[t] > 0 && b.down[t] == b.len[t]) --b.down[t];
}

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdull;
}

// Each length is mixed in before its cards, so the same cards split differently between piles feed
// a different sequence. Columns enter by position: swapping two unlike columns makes another board
// here.
std::uint64_t key(const Board& b) {
  std::uint64_t h = 1469598103934665603ull;
  for (int t = 0; t < kColumns; ++t) {
    h = mix(h, 100u + b.len[t] * 32u + b.down[t]);
    for (int i = 0; i < b.len[t]; ++i) h = mix(h, b.col[t][i]);
  }
  for (int s = 0; s < 4; ++s) h = mix(h, 200u + b.home[s]);
  h = mix(h, 300u + b.talonLen);
  for (int i = 0; i < b.talonLen; ++i) h = mix(h, b.talon[i]);
  h = mix(h, 400u + b.stockLen);
  for (int i = 0; i < b.stockLen; ++i) h = mix(h, b.stock[i]);
  return h;
}

// Nothing face down and nothing in the stock or talon: the rest always goes home.
bool won(const Board& b) {
  // Every column is then one descending run, so the lowest card still out is at a column's end and
  // can go home.
  if (b.stockLen || b.talonLen) return false;
  for (int t = 0; t < kColumns; ++t)
    if (b.down[t]) return false;
  return true;
}

// Keeps a reference to the board while pushing to `out`, so the board must not itself be an
// element of `out`: a push may move them.
class Children {
 public:
  Children(const Board& b, int draw, bool wholeRuns, std::vector<Board>& out) : b_(b), draw_(draw), whole_(wholeRuns), out_(out) {}

  // Pushed in reverse order of trying: home moves are tried first, the stock last.
  void make() {
    press();
    talon();
    fromFoundations();
    betweenColumns();
    toFoundations();
  }

 private:
  void press() {
    if (b_.stockLen == 0 && b_.talonLen == 0) return;
    Board n = b_;
    // Turning the talon over is a press of its own and draws nothing. The reversal puts the card
    // drawn first back on top, so each pass keeps the same order.
    if (n.stockLen == 0) {
      for (int i = 0; i < b_.talonLen; ++i) n.stock[i] = b_.talon[b_.talonLen - 1 - i];
      n.stockLen = b_.talonLen;
      n.talonLen = 0;
    } else {
      for (int k = 0; k < draw_ && n.stockLen > 0; ++k) n.talon[n.talonLen++] = n.stock[--n.stockLen];
    }
    out_.push_back(n);
  }
  void talon() {
    if (b_.talonLen == 0) return;
    const int c = b_.talon[b_.talonLen - 1];
    for (int t = 0; t < kColumns; ++t)
      if (tableauTakes(b_, t, c)) {
        Board n = b_;
        --n.talonLen;
        n.col[t][n.len[t]++] = static_cast<std::uint8_t>(c);
        out_.push_back(n);
      }
    if (homeTakes(b_, c)) {
      Board n = b_;
      --n.talonLen;
      ++n.home[c & 3];
      out_.push_back(n);
    }
  }
  void fromFoundations() {
    for (int s = 0; s < 4; ++s) {
      if (b_.home[s] == 0) continue;
      // With five cards of a suit home, the top one has rank 4, hence card 16 + s.
      const int c = (b_.home[s] - 1) * 4 + s;
      for (int t = 0; t < kColumns; ++t)
        if (tableauTakes(b_, t, c)) {
          Board n = b_;
          --n.home[s];
          n.col[t][n.len[t]++] = static_cast<std::uint8_t>(c);
          out_.push_back(n);
        }
    }
  }
  void betweenColumns() {
    for (int from = 0; from < kColumns; ++from)
      for (int lead = b_.down[from]; lead < b_.len[from]; ++lead) {
        // The first lead is the whole face-up run; later ones would split it.
        if (whole_ && lead != b_.down[from]) break;
        for (int to = 0; to < kColumns; ++to)
          if (to != from && tableauTakes(b_, to, b_.col[from][lead])) moveRun(from, lead, to);
      }
  }
  void moveRun(int from, int lead, int to) {
    Board n = b_;
    for (int i = lead; i < b_.len[from]; ++i) n.col[to][n.len[to]++] = b_.col[from][i];
    n.len[from] = static_cast<std::uint8_t>(lead);
    flipTop(n, from);
    out_.push_back(n);
  }
  void toFoundations() {
    for (int t = 0; t < kColumns; ++t) {
      if (b_.len[t] == 0 || !homeTakes(b_, b_.col[t][b_.len[t] - 1])) continue;
      Board n = b_;
      // The count drops first, so it indexes the card leaving, read from the unchanged b_.
      ++n.home[b_.col[t][--n.len[t]] & 3];
      flipTop(n, t);
      out_.push_back(n);
    }
  }

  const Board& b_;
  int draw_;
  bool whole_;
  std::vector<Board>& out_;
};

Board boardOf(const KlondikePosition& p) {
  Board b;
  for (int t = 0; t < kColumns; ++t) {
    for (SolverCard c : p.faceDown[t]) b.col[t][b.len[t]++] = c;
    b.down[t] = b.len[t];
    for (SolverCard c : p.faceUp[t]) b.col[t][b.len[t]++] = c;
    flipTop(b, t);
  }
  b.home = p.home;
  for (SolverCard c : p.talon) b.talon[b.talonLen++] = c;
  // The position lists the next card to draw first, while the board draws from the end.
  for (auto it = p.stock.rbegin(); it != p.stock.rend(); ++it) b.stock[b.stockLen++] = *it;
  return b;
}

}  // namespace

KlondikeVerdict KlondikePlainSearch::solve(const KlondikePosition& position, std::int64_t maxBoards) const {
  std::vector<Board> open{boardOf(position)};
  std::unordered_set<std::uint64_t> seen;
  boards_ = 0;
  while (!open.empty()) {
    // A copy, because Children pushes to `open` while reading it.
    const Board b = open.back();
    open.pop_back();
    if (!seen.insert(key(b)).second) continue;
    if (won(b)) return KlondikeVerdict::Solved;
    // Only new boards that are not won count, so a win met right at the limit is still reported.
    if (++boards_ > maxBoards) return KlondikeVerdict::Unknown;
    Children(b, position.draw, wholeRunsOnly_, open).make();
  }
  return KlondikeVerdict::Lost;
}

}  // namespace dealgen
