/*
 * Checks the compact Spider board that the search uses against the game's own rules board. Both
 * are built from the same shuffled supply positions, then helpers compare their columns, legal
 * moves and remaining deals. In the random playouts the compact board moves first, and the mask of
 * finished columns it returns tells the rules board which runs to send home, so the two stay in
 * step. Fixed boards cover the layout, the suit blocks and the preview of a finished run, where
 * the preview is held against a copy that really makes the move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "spider/SPIDeck.h"
#include "spider/SPISupply.h"
#include "tests/solver/spider/SpiderTestSupport.h"
#include "solver/spider/SpiderBoard.h"
#include "solver/spider/SpiderPosition.h"

namespace dealgen {
namespace {

using VOK::SPIDER::SPICardState;
using VOK::SPIDER::SPIDeck;
using VOK::SPIDER::SPIPileName;
using VOK::SPIDER::SPIType;

SPIPileName tableau(int c) { return static_cast<SPIPileName>(c); }
// Foundations come right after the ten columns in the pile numbering, so foundation 0 is pile 10.
SPIPileName foundation(int f) { return static_cast<SPIPileName>(10 + f); }

SPIType typeOf(int suits) {
  return suits == 4 ? SPIType::SPIFourSuit : suits == 2 ? SPIType::SPITwoSuit : SPIType::SPIOneSuit;
}

// The rules board of a deal of supply positions.
SPIDeck rulesBoard(const std::vector<std::uint8_t>& deal, int suits = 1) {
  SPIDeck deck(typeOf(suits));
  // The check below is not fatal, so a deck is returned even when the deal cannot be built;
  // testing `cards` first keeps an empty optional from being dereferenced.
  const std::optional<std::string> cards = VOK::SPIDER::SPISupply::DealFromPositions(typeOf(suits), recordText(deal));
  EXPECT_TRUE(cards && deck.ResetFromClearString(*cards, "", "", typeOf(suits)));
  return deck;
}

// The compact board shows the same columns as the rules board: ranks, face-down counts, runs.
void expectSameColumns(const SpiderBoard& board, const SPIDeck& deck) {
  for (int c = 0; c < SpiderBoard::kColumns; ++c) {
    const auto& pile = deck.Pile(tableau(c));
    // Must be fatal: the loop below indexes the compact board by the rules board's pile size. It
    // leaves this helper only, so a caller that goes on has to check for failures itself.
    ASSERT_EQ(board.size(c), static_cast<int>(pile.size())) << "column " << c;
    int down = 0;
    for (std::size_t i = 0; i < pile.size(); ++i) {
      EXPECT_EQ(board.rank(c, static_cast<int>(i)), pile[i].RankOrder()) << "column " << c << " card " << i;
      if (i > 0) {
        // Suits are compared only as same or different from the card below, so the two boards may
        // number them differently.
        EXPECT_EQ(board.suit(c, static_cast<int>(i)) == board.suit(c, static_cast<int>(i) - 1),
                  pile[i].SuitNumber() == pile[i - 1].SuitNumber())
            << "column " << c << " card " << i;
      }
      down += deck.CardState(pile[i]) == SPICardState::Down ? 1 : 0;
    }
    EXPECT_EQ(board.down(c), down) << "column " << c;
    EXPECT_EQ(board.runLength(c), static_cast<int>(deck.getOpenCards(tableau(c)).size())) << "column " << c;
  }
  EXPECT_EQ(board.dealsLeft() * 10, static_cast<int>(deck.Pile(SPIPileName::Stock).size()));
}

// Every tableau move the rules board allows is generated with the same card count, apart from
// shifting a whole column into an empty one, which the search leaves out.
void expectSameMoves(const SpiderBoard& board, const SPIDeck& deck) {
  std::vector<SpiderMove> moves;
  board.legalMoves(moves);
  for (int s = 0; s < SpiderBoard::kColumns; ++s) {
    for (int d = 0; d < SpiderBoard::kColumns; ++d) {
      if (s == d) continue;
      const std::size_t carried = deck.CanMove(tableau(s), tableau(d)).size();
      // Between two empty columns both counts are 0, so this is true and no move is expected there
      // either.
      const bool wholeColumnToEmpty = board.size(d) == 0 && carried == static_cast<std::size_t>(board.size(s));
      int generated = 0;
      // Adding up the counts also catches duplicates: the same three-card move generated twice
      // gives 6 against 3 carried. One-card moves are left out, as they would add to the sum for
      // the same pair of columns.
      for (const SpiderMove& m : moves) generated += !m.deal && !m.oneCard && m.from == s && m.to == d ? m.count : 0;
      EXPECT_EQ(static_cast<std::size_t>(generated), wholeColumnToEmpty ? 0 : carried) << s << " to " << d;
    }
  }
  bool dealGenerated = false;
  for (const SpiderMove& m : moves) dealGenerated = dealGenerated || m.deal;
  EXPECT_EQ(dealGenerated, !deck.CanMove(SPIPileName::Stock, SPIPileName::Stock).empty());
}

// Repeats on the rules board a move the compact board has already made. Bit c of `completed` marks
// a run finished on column c, so 5 means columns 0 and 2. The move has to come first, since it is
// what completes the runs. `foundations` is the next free foundation and carries over from call to
// call.
void applyToRulesBoard(SPIDeck& deck, const SpiderMove& move, unsigned completed, int& foundations) {
  if (move.deal) {
    ASSERT_TRUE(deck.Move(SPIPileName::Stock, SPIPileName::Stock));
  } else {
    ASSERT_TRUE(deck.Move(tableau(move.from), tableau(move.to), move.oneCard));
  }
  for (int c = 0; c < SpiderBoard::kColumns; ++c) {
    if ((completed & (1u << c)) == 0) continue;
    ASSERT_TRUE(deck.Move(tableau(c), foundation(foundations++)));
  }
}

TEST(SpiderBoardTest, LaysOutTheDealLikeTheRulesBoard) {
  const std::vector<std::uint8_t> deal = testDeal(7);
  const SpiderBoard board(deal);
  // Four columns of six and six of five make 54 cards, which leaves 50 of the 104 for five rows of
  // ten.
  const int sizes[] = {6, 6, 6, 6, 5, 5, 5, 5, 5, 5};
  for (int c = 0; c < SpiderBoard::kColumns; ++c) {
    EXPECT_EQ(board.size(c), sizes[c]);
    EXPECT_EQ(board.down(c), sizes[c] - 1);
  }
  expectSameColumns(board, rulesBoard(deal));
}

TEST(SpiderBoardTest, FirstRowPutsTheLastDealCardOnTheFirstColumn) {
  const std::vector<std::uint8_t> deal = testDeal(8);
  SpiderBoard board(deal);
  board.apply(SpiderMove::dealRow());
  // Column 0 held six cards, so its new one is at index 6; column 9 held five, so its new one is
  // at index 5 and comes nine places earlier in the deal, 103 - 9 = 94.
  EXPECT_EQ(board.rank(0, 6), deal[103] % 13);
  EXPECT_EQ(board.rank(9, 5), deal[94] % 13);
}

// Two and four suits: the supply positions 0..103 split into equal blocks, one per suit.
TEST(SpiderBoardTest, SuitedDealsTakeTheSuitFromThePositionBlock) {
  const struct {
    int suits;
    int position;
    int rank;
    int suit;
  } cases[] = {{2, 0, 0, 0}, {2, 51, 12, 0}, {2, 52, 0, 1}, {2, 103, 12, 1},
               {4, 25, 12, 0}, {4, 26, 0, 1}, {4, 77, 12, 2}, {4, 78, 0, 3}, {1, 103, 12, 0}};
  for (const auto& c : cases) {
    std::vector<std::uint8_t> deal = testDeal(3);
    // Swapping keeps each position in the deal once while bringing the wanted one to the bottom of
    // column 0. With four suits a block is 26 long: position 77 gives rank 77 % 13 = 12 and suit
    // 77 / 26 = 2.
    std::swap(deal[0], *std::find(deal.begin(), deal.end(), c.position));
    const SpiderBoard board(deal, c.suits);
    EXPECT_EQ(board.rank(0, 0), c.rank) << c.suits << " suits, position " << c.position;
    EXPECT_EQ(board.suit(0, 0), c.suit) << c.suits << " suits, position " << c.position;
  }
}

// Every legal move's preview tells the hash, score and win that applying it makes.
void expectPreviewsMatch(const SpiderBoard& board) {
  const SpiderWeights weights{4, 4, 2, -1, 2, 44, 4};
  std::vector<SpiderMove> moves;
  board.legalMoves(moves);
  for (const SpiderMove& move : moves) {
    // Works on a copy, so each move is previewed and applied from the same board.
    SpiderBoard next = board;
    next.apply(move);
    const SpiderBoard::Outcome told = board.preview(move, weights);
    EXPECT_EQ(told.hash, next.hash()) << int(move.from) << "->" << int(move.to) << " x" << int(move.count);
    EXPECT_EQ(told.score, next.score(weights)) << int(move.from) << "->" << int(move.to);
    EXPECT_EQ(told.won, next.won()) << int(move.from) << "->" << int(move.to);
  }
}

// Six runs home; a run completes on column 0 above a face-down three, which then turns; the
// last run lies in pieces, so finishing it wins.
TEST(SpiderBoardTest, PreviewTellsWhatFinishingARunMakes) {
  SpiderPosition p;
  // Six full foundations hold 78 cards; the columns below add 8, 6, 10, 1 and 1, which makes the
  // full 104.
  for (int g = 0; g < 6; ++g) p.foundationFull[g] = true;
  p.faceDown[0] = {2};  // a three
  for (int r = 12; r >= 6; --r) p.faceUp[0].push_back(static_cast<std::uint8_t>(r));
  for (int r = 5; r >= 0; --r) p.faceUp[1].push_back(static_cast<std::uint8_t>(r));
  for (int r = 12; r >= 3; --r) p.faceUp[2].push_back(static_cast<std::uint8_t>(r));
  p.faceUp[3] = {1};
  p.faceUp[4] = {0};
  ASSERT_EQ(checkSpiderPosition(p), std::nullopt);
  SpiderBoard board(p);
  expectPreviewsMatch(board);
  board.apply(SpiderMove::cards(1, 0, 6));  // the first run leaves, the two turns
  ASSERT_EQ(board.runsDone(), 7);
  expectPreviewsMatch(board);
  // The turned three goes onto the four, then the two onto the three, leaving column 2 one ace
  // short of a full run.
  board.apply(SpiderMove::cards(0, 2, 1));
  board.apply(SpiderMove::cards(3, 2, 1));
  expectPreviewsMatch(board);  // the ace onto the two wins
}

// (seed, suits)
class SpiderBoardPlayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {};

// Random play on both boards side by side, until the game is won or stuck.
TEST_P(SpiderBoardPlayoutTest, MatchesTheRulesBoardMoveForMove) {
  const auto [seed, suits] = GetParam();
  const std::vector<std::uint8_t> deal = testDeal(static_cast<std::uint64_t>(seed));
  SpiderBoard board(deal, suits);
  SPIDeck deck = rulesBoard(deal, suits);
  // One seed fixes both the deal and the choice of moves, so a failing playout can be repeated.
  std::mt19937 random(static_cast<unsigned>(seed));
  std::vector<SpiderMove> moves;
  int foundations = 0;
  for (int step = 0; step < 400 && !board.won(); ++step) {
    expectSameColumns(board, deck);
    expectSameMoves(board, deck);
    expectPreviewsMatch(board);
    board.legalMoves(moves);
    if (moves.empty()) break;
    const SpiderMove move = moves[random() % moves.size()];
    const unsigned completed = board.apply(move);
    applyToRulesBoard(deck, move, completed, foundations);
    // A fatal check in a helper ends just that helper. Without this return, boards that have
    // drifted apart would be played on and report the same fault at each later step.
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
  EXPECT_EQ(foundations, board.runsDone());
}

// The deal depends on the seed alone, so seeds 1 to 4 play the same shuffles once as one suit and
// once as two, and 5 to 8 as one and as four.
INSTANTIATE_TEST_SUITE_P(Seeds, SpiderBoardPlayoutTest,
                         ::testing::Values(std::pair(1, 1), std::pair(2, 1), std::pair(3, 1), std::pair(4, 1),
                                           std::pair(5, 1), std::pair(6, 1), std::pair(7, 1), std::pair(8, 1),
                                           std::pair(1, 2), std::pair(2, 2), std::pair(3, 2), std::pair(4, 2),
                                           std::pair(5, 4), std::pair(6, 4), std::pair(7, 4), std::pair(8, 4)));

}  // namespace
}  // namespace dealgen
