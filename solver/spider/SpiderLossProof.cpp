#include "solver/spider/SpiderLossProof.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace dealgen {
namespace {

constexpr int kColumns = SpiderPosition::kColumns;
constexpr int kFullRun = 13;
constexpr int kRuns = 8;

int rankOf(std::uint8_t card) { return card & 0x0f; }

// A position of the search: every column bottom first with its face-down count, the rows dealt
// so far and the runs finished. The stock's content never changes, only how much is left.
struct Node {
  std::array<std::vector<std::uint8_t>, kColumns> cards;
  std::array<std::uint8_t, kColumns> down{};
  int dealt = 0;
  int done = 0;
};

// The length of the movable run on top of column c: face-up cards of one suit, each one rank
// below the card under it.
int runLength(const Node& n, int c) {
  const auto& col = n.cards[c];
  const int size = static_cast<int>(col.size()), down = n.down[c];
  int run = size > down ? 1 : 0;
  while (run < size - down && col[size - run - 1] == col[size - run] + 1) ++run;
  return run;
}

// What the game does by itself after a change to column c: a finished king-to-ace run leaves
// the table, and an uncovered face-down card turns.
void settle(Node& n, int c) {
  auto& col = n.cards[c];
  if (runLength(n, c) >= kFullRun) {
    col.erase(col.end() - kFullRun, col.end());
    ++n.done;
  }
  if (!col.empty() && n.down[c] == col.size()) --n.down[c];
}

// The key of a node. With the stock gone the rules treat every column alike (moves depend on
// the columns' contents only, and the win on none of them), so columns are sorted: positions
// that differ by the order of their columns share one key. While rows are left each deal gives
// column c its own card, so the order is kept.
std::string keyOf(const Node& n, int rows) {
  std::vector<std::string> columns(kColumns);
  for (int c = 0; c < kColumns; ++c) {
    columns[c].push_back(static_cast<char>(n.down[c]));
    columns[c].append(n.cards[c].begin(), n.cards[c].end());
    columns[c].push_back('\xff');
  }
  if (n.dealt == rows) std::sort(columns.begin(), columns.end());
  std::string key(1, static_cast<char>(n.dealt));
  for (const std::string& column : columns) key += column;
  return key;
}

}  // namespace

// The search follows every move the game allows, with no pruning: any run on top of a column
// (any number of its cards, counted from the top) onto a card one rank above its bottom card or
// into an empty column, and a row dealt when no column is empty. The turn of an uncovered card
// and the leaving of a finished run are forced, so they are part of the move. Only the
// transposition table merges nodes, by exact key (above).
SpiderProof proveSpiderLoss(const SpiderPosition& position, std::size_t maxPositions, const std::atomic<bool>* cancel) {
  Node start;
  for (int c = 0; c < kColumns; ++c) {
    start.cards[c] = position.faceDown[c];
    start.cards[c].insert(start.cards[c].end(), position.faceUp[c].begin(), position.faceUp[c].end());
    start.down[c] = static_cast<std::uint8_t>(position.faceDown[c].size());
  }
  start.done = position.runsDone();
  const int rows = static_cast<int>(position.rows.size());
  for (int c = 0; c < kColumns; ++c) settle(start, c);

  std::unordered_set<std::string> seen;
  std::vector<Node> open{start};
  seen.insert(keyOf(start, rows));
  auto visit = [&](Node&& next) {
    if (seen.insert(keyOf(next, rows)).second) open.push_back(std::move(next));
  };
  while (!open.empty()) {
    if (seen.size() > maxPositions || (cancel && cancel->load(std::memory_order_relaxed))) return SpiderProof::TooLarge;
    const Node n = std::move(open.back());
    open.pop_back();
    if (n.done == kRuns) return SpiderProof::Winnable;
    bool anyEmpty = false;
    for (int s = 0; s < kColumns; ++s) {
      anyEmpty = anyEmpty || n.cards[s].empty();
      const int run = runLength(n, s);
      for (int d = 0; d < kColumns; ++d) {
        if (d == s || run == 0) continue;
        const auto& target = n.cards[d];
        for (int count = 1; count <= run; ++count) {
          const std::uint8_t bottom = n.cards[s][n.cards[s].size() - static_cast<std::size_t>(count)];
          if (!target.empty() && rankOf(target.back()) != rankOf(bottom) + 1) continue;
          Node next = n;
          auto& from = next.cards[s];
          next.cards[d].insert(next.cards[d].end(), from.end() - count, from.end());
          from.erase(from.end() - count, from.end());
          settle(next, s);
          settle(next, d);
          visit(std::move(next));
        }
      }
    }
    if (n.dealt < rows && !anyEmpty) {
      Node next = n;
      for (int c = 0; c < kColumns; ++c) next.cards[c].push_back(position.rows[static_cast<std::size_t>(n.dealt)][c]);
      ++next.dealt;
      for (int c = 0; c < kColumns; ++c) settle(next, c);
      visit(std::move(next));
    }
  }
  return SpiderProof::Lost;
}

}  // namespace dealgen
