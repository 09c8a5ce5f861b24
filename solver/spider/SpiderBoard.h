#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "solver/spider/SpiderMove.h"
#include "solver/spider/SpiderPosition.h"
#include "solver/spider/SpiderWeights.h"

namespace dealgen {

// A Spider position of one, two or four suits in compact form for the search. A card is its
// rank (0 = ace .. 12 = king) in the low four bits and its suit above them, so one card lies in
// sequence on another of its suit exactly when it is one less; each column lists its cards
// bottom first, the face-down ones below the face-up ones. A completed king-to-ace run of one
// suit leaves the table as soon as it forms, as it does on screen.
class SpiderBoard {
 public:
  static constexpr int kColumns = 10;
  static constexpr int kCapacity = 32;
  static constexpr int kRuns = 8;
  static constexpr int kDeals = 5;
  static constexpr std::size_t kCards = 104;
  // Most moves legalMoves can list: two per column pair, and the deal.
  static constexpr int kMostMoves = kColumns * (kColumns - 1) * 2 + 1;

  static constexpr int kRankBits = 0x0f;

  // deal: the 104 card positions 0..103 in layout order, each the place of its card in the
  // suit count's supply (`suits` blocks of equal size, one suit each).
  explicit SpiderBoard(const std::vector<std::uint8_t>& deal, int suits = 1);
  // Any position checkSpiderPosition accepts; runs already complete on the table stay there
  // until takeCompletedRuns.
  explicit SpiderBoard(const SpiderPosition& position);
  // Takes every completed run off the table; a bit per column that lost one.
  unsigned takeCompletedRuns() { return takeCompletedRuns((1u << kColumns) - 1); }

  int size(int c) const { return size_[c]; }
  int down(int c) const { return down_[c]; }
  int rank(int c, int i) const { return cards_[c][i] & kRankBits; }
  int suit(int c, int i) const { return cards_[c][i] >> 4; }
  int runLength(int c) const { return run_[c]; }
  int dealsLeft() const { return dealsLeft_; }
  int runsDone() const { return done_; }
  bool won() const { return done_ == kRuns; }
  bool hasEmptyColumn() const { return totals_.empty > 0; }
  bool canDeal() const;

  // Every move worth trying: run moves that the rules allow plus the top card alone into an
  // empty column, and a deal when it is allowed. Moves that only shift a whole column into an
  // empty one are left out.
  void legalMoves(std::vector<SpiderMove>& out) const;

  // Performs a move from legalMoves. Returns a bit per column whose completed run left the
  // table because of it.
  unsigned apply(const SpiderMove& move);

  std::uint64_t hash() const;
  int score(const SpiderWeights& weights) const;

  // What apply(move) would make of the board, told without making it: the hash, the score and
  // whether it is won, exactly as hash(), score() and won() would give them afterwards.
  struct Outcome {
    std::uint64_t hash;
    int score;
    bool won;
  };
  Outcome preview(const SpiderMove& move, const SpiderWeights& weights) const;

 private:
  struct Features {
    std::int16_t segments = 0;
    std::int16_t kingBase = 0;
    std::int16_t down = 0;
    std::int16_t empty = 0;
    std::int16_t buried = 0;
    std::int16_t offSuit = 0;
  };

  // A column's movable run, hash and features, from its cards alone.
  struct ColumnState {
    std::uint8_t run = 0;
    std::uint64_t hash = 0;
    std::uint64_t belowRun = 0;  // the hash chain up to the movable run
    Features features;
  };
  static ColumnState columnState(int c, const std::uint8_t* cards, int size, int down);
  static Features columnFeatures(const std::uint8_t* cards, int size, int down);
  // What the game does by itself to a column that changed: a finished run leaves (one more run
  // done) and an uncovered card turns.
  static ColumnState settle(int c, const std::uint8_t* cards, int& size, int& down, int& done);
  std::optional<ColumnState> shortened(int s, int count) const;
  std::optional<ColumnState> extended(int d, const std::uint8_t* run, int count) const;
  // Takes a column's features `was` out of `totals` and puts `now` in.
  static void replaceFeatures(Features& totals, const Features& was, const Features& now);
  int scoreOf(const Features& totals, const SpiderWeights& weights) const;
  void refresh(int c);
  unsigned takeCompletedRuns(unsigned columns);
  void flipIfUncovered(int c);

  std::array<std::array<std::uint8_t, kCapacity>, kColumns> cards_{};
  std::array<std::uint8_t, kColumns> size_{};
  std::array<std::uint8_t, kColumns> down_{};
  std::array<std::uint8_t, kColumns> run_{};
  std::array<std::uint64_t, kColumns> columnHash_{};
  std::array<std::uint64_t, kColumns> belowRunHash_{};
  std::array<Features, kColumns> features_{};
  Features totals_{};
  std::array<std::uint8_t, 10 * kDeals> stock_{};
  std::uint8_t dealsLeft_ = kDeals;
  std::uint8_t done_ = 0;
};

}  // namespace dealgen
