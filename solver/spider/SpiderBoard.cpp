/*
 * Keeps a Spider table in small byte arrays and derives from them, column by column, the movable
 * run, a hash and the features that make up a score. A changed column goes through refresh, which
 * swaps its share of the totals, so scoring needs no scan of the cards. preview foretells what
 * apply would do by adjusting only the source and target columns. The two must agree, so a change
 * to the hash, the features or the forced flips and run removals has to be made in both paths.
 */
#include "solver/spider/SpiderBoard.h"

#include <cstring>
#include <optional>

namespace dealgen {
namespace {

constexpr int kRanks = 13;
constexpr int kKing = 12;
constexpr int kFullRun = 13;
constexpr std::uint64_t kDealHashStep = 0x9e3779b97f4a7c15ULL;

// Each step is invertible, so different inputs never share an output; collisions can only come
// from how the hashes are combined.
std::uint64_t mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

// The compact card of a supply position: its rank, and its suit block above the rank bits.
std::uint8_t compactCard(std::uint8_t position, int suits) {
  // Blocks hold 104, 52 or 26 cards: with two suits, position 60 has rank 60 % 13 = 8 and suit 60
  // / 52 = 1, giving 0x18.
  const int block = static_cast<int>(SpiderBoard::kCards) / suits;
  return static_cast<std::uint8_t>(position % kRanks | (position / block) << 4);
}

}  // namespace

SpiderBoard::SpiderBoard(const std::vector<std::uint8_t>& deal, int suits) {
  std::size_t next = 0;
  for (int c = 0; c < kColumns; ++c) {
    const int count = c < 4 ? 6 : 5;
    for (int i = 0; i < count; ++i) cards_[c][i] = compactCard(deal[next++], suits);
    size_[c] = static_cast<std::uint8_t>(count);
    down_[c] = static_cast<std::uint8_t>(count - 1);
  }
  // The last card of the deal is the top of the stock, and the top card goes to the first column.
  for (int row = 0; row < kDeals; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      stock_[row * kColumns + c] = compactCard(deal[103 - row * kColumns - c], suits);
    }
  }
  for (int c = 0; c < kColumns; ++c) refresh(c);
}

SpiderBoard::SpiderBoard(const SpiderPosition& position) {
  for (int c = 0; c < kColumns; ++c) {
    for (std::uint8_t r : position.faceDown[c]) cards_[c][size_[c]++] = r;
    down_[c] = size_[c];
    for (std::uint8_t r : position.faceUp[c]) cards_[c][size_[c]++] = r;
    // If no face-up card was given, the top face-down one is turned, since columnFeatures counts
    // on a non-empty column showing a card.
    flipIfUncovered(c);
  }
  dealsLeft_ = static_cast<std::uint8_t>(position.rows.size());
  // Rows go at the end of stock_, because apply finds the next one at kDeals - dealsLeft_: with
  // two left they fill rows 3 and 4, and row 3 is dealt first.
  for (std::size_t r = 0; r < position.rows.size(); ++r)
    for (int c = 0; c < kColumns; ++c) stock_[(kDeals - dealsLeft_ + r) * kColumns + c] = position.rows[r][c];
  done_ = static_cast<std::uint8_t>(position.runsDone());
  for (int c = 0; c < kColumns; ++c) refresh(c);
}

bool SpiderBoard::canDeal() const { return dealsLeft_ > 0 && totals_.empty == 0; }

void SpiderBoard::legalMoves(std::vector<SpiderMove>& out) const {
  out.clear();
  for (int s = 0; s < kColumns; ++s) {
    const int run = run_[s];
    if (run == 0) continue;
    const int top = cards_[s][size_[s] - 1] & kRankBits;
    const bool cardsBelowRun = size_[s] > run;
    for (int d = 0; d < kColumns; ++d) {
      if (d == s) continue;
      if (size_[d] == 0) {
        if (cardsBelowRun) out.push_back(SpiderMove::cards(s, d, run));
        if (run > 1) out.push_back(SpiderMove::cards(s, d, 1, true));
        continue;
      }
      // How many cards reach up to one rank below the target: with rank 3 on top of the source and
      // rank 6 on the target, the three cards 5, 4, 3 must move, so the run has to be that long.
      const int count = (cards_[d][size_[d] - 1] & kRankBits) - top;
      if (count < 1 || count > run || size_[d] + count > kCapacity) continue;
      out.push_back(SpiderMove::cards(s, d, count));
    }
  }
  if (canDeal()) {
    bool fits = true;
    for (int c = 0; c < kColumns; ++c) fits = fits && size_[c] < kCapacity;
    if (fits) out.push_back(SpiderMove::dealRow());
  }
}

unsigned SpiderBoard::apply(const SpiderMove& move) {
  if (move.deal) {
    const int row = kDeals - dealsLeft_;
    for (int c = 0; c < kColumns; ++c) {
      cards_[c][size_[c]++] = stock_[row * kColumns + c];
      refresh(c);
    }
    --dealsLeft_;
    return takeCompletedRuns((1u << kColumns) - 1);
  }
  const int s = move.from;
  const int d = move.to;
  const int count = move.count;
  std::memcpy(&cards_[d][size_[d]], &cards_[s][size_[s] - count], static_cast<std::size_t>(count));
  size_[d] = static_cast<std::uint8_t>(size_[d] + count);
  size_[s] = static_cast<std::uint8_t>(size_[s] - count);
  // The flip comes before refresh, which reads down_, and refresh before takeCompletedRuns, which
  // reads run_.
  flipIfUncovered(s);
  refresh(s);
  refresh(d);
  return takeCompletedRuns((1u << s) | (1u << d));
}

void SpiderBoard::flipIfUncovered(int c) {
  if (size_[c] > 0 && down_[c] == size_[c]) --down_[c];
}

unsigned SpiderBoard::takeCompletedRuns(unsigned columns) {
  unsigned taken = 0;
  for (int c = 0; c < kColumns; ++c) {
    // Ranks go only from 12 down to 0, so a run of thirteen is a whole king-to-ace run and none is
    // longer.
    if ((columns & (1u << c)) == 0 || run_[c] < kFullRun) continue;
    size_[c] = static_cast<std::uint8_t>(size_[c] - kFullRun);
    ++done_;
    flipIfUncovered(c);
    refresh(c);
    taken |= 1u << c;
  }
  return taken;
}

// Counts each face-down card as a segment and splits the face-up cards wherever the next is not
// one lower in the same suit. Ranks 9 and 8 of one suit and 7 of another, above two face-down
// cards, give segments 4, offSuit 1 and buried 3.
SpiderBoard::Features SpiderBoard::columnFeatures(const std::uint8_t* cards, int size, int down) {
  Features f;
  f.down = static_cast<std::int16_t>(down);
  f.empty = size == 0 ? 1 : 0;
  if (size == 0) return f;
  int pieces = 1;
  int offSuit = 0;
  for (int i = down + 1; i < size; ++i) {
    const int below = cards[i - 1];
    const int card = cards[i];
    pieces += card + 1 != below ? 1 : 0;
    offSuit += card + 1 != below && (card & kRankBits) + 1 == (below & kRankBits) ? 1 : 0;
  }
  f.segments = static_cast<std::int16_t>(down + pieces);
  f.offSuit = static_cast<std::int16_t>(offSuit);
  f.kingBase = down == 0 && (cards[0] & kRankBits) == kKing ? 1 : 0;
  f.buried = static_cast<std::int16_t>(down > 0 ? size - down : 0);
  return f;
}

void SpiderBoard::replaceFeatures(Features& totals, const Features& was, const Features& now) {
  totals.segments = static_cast<std::int16_t>(totals.segments + now.segments - was.segments);
  totals.kingBase = static_cast<std::int16_t>(totals.kingBase + now.kingBase - was.kingBase);
  totals.down = static_cast<std::int16_t>(totals.down + now.down - was.down);
  totals.empty = static_cast<std::int16_t>(totals.empty + now.empty - was.empty);
  totals.buried = static_cast<std::int16_t>(totals.buried + now.buried - was.buried);
  totals.offSuit = static_cast<std::int16_t>(totals.offSuit + now.offSuit - was.offSuit);
}

SpiderBoard::ColumnState SpiderBoard::columnState(int c, const std::uint8_t* cards, int size, int down) {
  ColumnState state;
  int run = size > down ? 1 : 0;
  while (run < size - down && cards[size - run - 1] == cards[size - run] + 1) ++run;
  state.run = static_cast<std::uint8_t>(run);
  // The seed holds the column and its face-down count, so equal cards in different columns hash
  // differently. Face-down cards enter only through that count: play never puts a card among them,
  // so the count tells which remain.
  std::uint64_t h = mix(static_cast<std::uint64_t>(c) << 8 | static_cast<std::uint64_t>(down));
  for (int i = down; i < size; ++i) {
    // Saved where the run begins, so that shortened can resume the chain here instead of at the
    // bottom.
    if (i == size - run) state.belowRun = h;
    h = mix(h + cards[i] + 1);
  }
  state.hash = h;
  state.features = columnFeatures(cards, size, down);
  return state;
}

// Keeps the order of apply: flip first, then remove a finished run and flip again. The caller's
// size, down and done are changed, which lets preview pass one done through both columns.
SpiderBoard::ColumnState SpiderBoard::settle(int c, const std::uint8_t* cards, int& size, int& down, int& done) {
  if (size > 0 && down == size) --down;
  ColumnState state = columnState(c, cards, size, down);
  if (state.run < kFullRun) return state;
  size -= kFullRun;
  ++done;
  if (size > 0 && down == size) --down;
  return columnState(c, cards, size, down);
}

void SpiderBoard::refresh(int c) {
  const ColumnState now = columnState(c, cards_[c].data(), size_[c], down_[c]);
  run_[c] = now.run;
  columnHash_[c] = now.hash;
  belowRunHash_[c] = now.belowRun;
  // features_[c] must still be what totals_ last took in for this column, or the totals drift;
  // both start at zero.
  replaceFeatures(totals_, features_[c], now.features);
  features_[c] = now.features;
}

// Column s with the top `count` cards of its run gone, from the hash chain below the run and its
// pieces; nothing when it empties or a card turns (settle reads the little left).
std::optional<SpiderBoard::ColumnState> SpiderBoard::shortened(int s, int count) const {
  const int size = size_[s] - count;
  if (size <= down_[s]) return std::nullopt;
  ColumnState state;
  std::uint64_t h = belowRunHash_[s];
  for (int i = size_[s] - run_[s]; i < size; ++i) h = mix(h + cards_[s][i] + 1);
  state.hash = h;
  Features f = features_[s];
  if (down_[s] > 0) f.buried = static_cast<std::int16_t>(f.buried - count);
  if (count == run_[s]) {
    // The run was a piece of its own on the card below, which now is the top.
    const int below = cards_[s][size - 1], card = cards_[s][size];
    --f.segments;
    if ((card & kRankBits) + 1 == (below & kRankBits)) --f.offSuit;
  }
  state.features = f;
  return state;
}

// A run of `count` cards laid on non-empty column d continues its hash chain and its pieces, so
// only the new cards are read; nothing when d is empty or a run completes (settle reads it all).
std::optional<SpiderBoard::ColumnState> SpiderBoard::extended(int d, const std::uint8_t* run, int count) const {
  const int size = size_[d];
  if (size == 0) return std::nullopt;
  const int top = cards_[d][size - 1];
  // True only within one suit, where the moved cards lengthen the run: 5 cards joining a run of 8
  // make 13, which is left to settle.
  const bool joined = run[0] + 1 == top;
  if (joined && run_[d] + count >= kFullRun) return std::nullopt;
  ColumnState state;
  state.run = static_cast<std::uint8_t>(joined ? run_[d] + count : count);
  std::uint64_t h = columnHash_[d];
  for (int i = 0; i < count; ++i) h = mix(h + run[i] + 1);
  state.hash = h;
  Features f = features_[d];
  if (!joined) {
    ++f.segments;
    f.offSuit = static_cast<std::int16_t>(f.offSuit + ((run[0] & kRankBits) + 1 == (top & kRankBits) ? 1 : 0));
  }
  if (down_[d] > 0) f.buried = static_cast<std::int16_t>(f.buried + count);
  state.features = f;
  return state;
}

SpiderBoard::Outcome SpiderBoard::preview(const SpiderMove& move, const SpiderWeights& weights) const {
  if (move.deal) {
    // A deal changes every column and also dealsLeft_, which scoreOf reads from the board itself,
    // so it is played on a copy.
    SpiderBoard next = *this;
    next.apply(move);
    return Outcome{next.hash(), next.score(weights), next.won()};
  }
  const int s = move.from, d = move.to;
  const std::uint8_t* moved = &cards_[s][size_[s] - move.count];
  int sourceSize = size_[s] - move.count, sourceDown = down_[s];
  int done = done_;
  std::optional<ColumnState> source = shortened(s, move.count);
  if (!source) source = settle(s, cards_[s].data(), sourceSize, sourceDown, done);
  std::optional<ColumnState> onto = extended(d, moved, move.count);
  if (!onto) {
    // settle needs the column's cards in one array, so the lengthened target is built in a copy.
    std::array<std::uint8_t, kCapacity> target = cards_[d];
    std::memcpy(&target[size_[d]], moved, move.count);
    int targetSize = size_[d] + move.count, targetDown = down_[d];
    onto = settle(d, target.data(), targetSize, targetDown, done);
  }
  Features totals = totals_;
  replaceFeatures(totals, features_[s], source->features);
  replaceFeatures(totals, features_[d], onto->features);
  // The board hash is a sum, so two terms can be swapped, with unsigned wraparound cancelling out;
  // the deal term stays because no row was dealt.
  const std::uint64_t h = hash() - columnHash_[s] - columnHash_[d] + source->hash + onto->hash;
  return Outcome{h, scoreOf(totals, weights), done == kRuns};
}

std::uint64_t SpiderBoard::hash() const {
  std::uint64_t h = dealsLeft_ * kDealHashStep;
  for (int c = 0; c < kColumns; ++c) h += columnHash_[c];
  return h;
}

int SpiderBoard::score(const SpiderWeights& w) const { return scoreOf(totals_, w); }

// Lower is better, as SpiderBeamSearch takes the smallest keys first; with positive weights, king
// bases and empty columns therefore improve a score.
int SpiderBoard::scoreOf(const Features& t, const SpiderWeights& w) const {
  return w.segment * t.segments - w.kingBase * t.kingBase + w.down * t.down - w.empty * t.empty +
         w.buried * t.buried + w.dealLeft * dealsLeft_ + w.offSuit * t.offSuit;
}

}  // namespace dealgen
