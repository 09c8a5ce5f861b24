/*
 * Holds the position solver to outside witnesses: the game's own board replays its winning lines,
 * a plain search must agree wherever both decide, and stored solutions supply boards known to be
 * winnable. A board usually starts as deal text in freshDeck, is read into a KlondikePosition by
 * positionOn, goes through solveKlondikePosition under a limit from budget, and the answer's
 * actions are played back on a copy of the same board. Other tests build the position straight
 * from a deal or by hand. The last group damages a good position in one way at a time and expects
 * checkPosition to object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "solitaire/DealLibrary.h"
#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"
#include "solitaire/SOLUtils.h"
#include "solver/klondike/KlondikeDeckPosition.h"
#include "solver/klondike/KlondikePlainSearch.h"
#include "solver/klondike/KlondikePositionSolver.h"
#include "tests/dealgen/LibraryFixture.h"
#include "tests/solver/klondike/KlondikeTestDeals.h"
#include "tools/dealgen/DealShuffler.h"
#include "tools/dealgen/DealSolver.h"

namespace dealgen {
namespace {

using VOK::SOLITAIRE::DealLibrary;
using VOK::SOLITAIRE::SOLDeck;
using VOK::SOLITAIRE::SOLDrawType;
using VOK::SOLITAIRE::SOLUtils;

SOLDrawType drawTypeOf(int draw) { return draw == 1 ? SOLDrawType::Draw1 : SOLDrawType::Draw3; }

// The controller is initialized on each call, before the deck is reset, so no test relies on
// another having run first. A failed reset is recorded with EXPECT because ASSERT cannot be used
// in a function that returns a value; the caller then goes on with whatever the deck holds.
SOLDeck freshDeck(const std::string& deal, const std::string& actions, int draw) {
  VOK::SOLITAIRE::SOLController::Instance().Initialize();
  SOLDeck deck;
  EXPECT_TRUE(deck.ResetFromClearString(deal, actions, drawTypeOf(draw)));
  return deck;
}

// A board that cannot be read fails the test with the reader's message, and the default position
// stands in so that the empty optional is not dereferenced.
KlondikePosition positionOn(const SOLDeck& deck) {
  std::string error;
  auto position = readKlondikePosition(deck, &error);
  EXPECT_TRUE(position) << error;
  return position.value_or(KlondikePosition{});
}

// The answer's game actions, played on a copy of the board, win it.
void expectWinningLine(SOLDeck deck, const KlondikeAnswer& answer) {
  // The deck came in by value, so the caller's board stays where it was and can be walked further.
  // A refused action ends only this helper, not the test that called it.
  for (std::size_t i = 0; i < answer.actions.size(); ++i) ASSERT_TRUE(deck.MoveAction(answer.actions[i])) << "action " << i;
  EXPECT_TRUE(deck.IsWon());
}

// The first records of a shipped library file: deal and action strings.
std::vector<std::pair<std::string, std::string>> shippedRecords(const std::string& logicalName, std::size_t count) {
  testing::useShippedSettings();
  std::ifstream in(testing::shippedLibrary() / "SOLITAIRE" / DealLibrary::StoredFileName(logicalName), std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto games = SOLUtils::LoadGame(bytes);
  std::vector<std::pair<std::string, std::string>> out;
  // An unreadable library gives an empty list. The callers assert the number of records, so that
  // shows as a failure and not as a loop with nothing to check.
  if (!games) return out;
  for (const auto& [deal, actions] : *games) {
    if (out.size() == count) break;
    out.emplace_back(deal, actions);
  }
  return out;
}

KlondikeLimits budget(std::int64_t expansions) {
  KlondikeLimits limits;
  limits.expansions = expansions;
  return limits;
}

// The draw has to fit the file: the stored actions are replayed under it, and a line found for one
// draw need not be legal under the other.
struct StoredCase {
  const char* file;
  int draw;
};

class KlondikeAlongStoredLines : public ::testing::TestWithParam<StoredCase> {};

// Every fifteenth board along a stored solution is solved again from there, under the game's rules.
TEST_P(KlondikeAlongStoredLines, EveryPositionOnTheWayIsSolvedAndItsLineWins) {
  const auto records = shippedRecords(GetParam().file, 1);
  ASSERT_EQ(records.size(), 1u);
  for (const auto& [deal, actions] : records) {
    // The stored actions are loaded with the deal so that DoAction can walk them by index.
    SOLDeck deck = freshDeck(deal, actions, GetParam().draw);
    VOK::SOLITAIRE::SOLPileName from, to;
    for (int step = 0; step < deck.KnownActionsStepCount(); ++step) {
      // Step 0 counts, so the untouched deal is solved too. A stored line of 100 steps is sampled
      // at 0, 15, 30 and so on up to 90, seven boards in all.
      if (step % 15 == 0) {
        KlondikeAnswer answer = solveKlondikePosition(positionOn(deck), budget(200000));
        ASSERT_EQ(answer.verdict, KlondikeVerdict::Solved) << "step " << step;
        EXPECT_EQ(static_cast<int>(answer.actions.size()), answer.steps);
        expectWinningLine(deck, answer);
      }
      // The stored line advances only after the sampled board has been solved, so the position
      // belongs to the state before this step.
      ASSERT_TRUE(deck.DoAction(step, from, to));
    }
  }
}

// Asked for the verdict alone, the solver keeps its first line: the same verdict, a line that
// still wins, never shorter than the shortened one.
TEST_P(KlondikeAlongStoredLines, TheUnshortenedLineGivesTheSameVerdictAndWins) {
  const auto records = shippedRecords(GetParam().file, 1);
  ASSERT_EQ(records.size(), 1u);
  const auto& [deal, actions] = records.front();
  SOLDeck deck = freshDeck(deal, actions, GetParam().draw);
  VOK::SOLITAIRE::SOLPileName from, to;
  for (int step = 0; step < deck.KnownActionsStepCount(); ++step) {
    if (step % 30 == 0) {
      SCOPED_TRACE("step " + std::to_string(step));
      const KlondikePosition position = positionOn(deck);
      const KlondikeAnswer shortened = solveKlondikePosition(position, budget(200000));
      KlondikeLimits verdictOnly = budget(200000);
      // This is the one limit that differs between the two calls, so a difference in length comes
      // from the shortening. Equal lengths are allowed, as a first line may have nothing to cut.
      verdictOnly.shortenLine = false;
      const KlondikeAnswer first = solveKlondikePosition(position, verdictOnly);
      ASSERT_EQ(first.verdict, shortened.verdict);
      if (first.verdict != KlondikeVerdict::Solved) continue;
      EXPECT_GE(first.steps, shortened.steps);
      expectWinningLine(deck, first);
    }
    ASSERT_TRUE(deck.DoAction(step, from, to));
  }
}

INSTANTIATE_TEST_SUITE_P(Library, KlondikeAlongStoredLines,
                         ::testing::Values(StoredCase{"SOL_D1_000", 1}, StoredCase{"SOL_D3_000", 3}));

// Random legal play on the rules board; the position every few moves gets a verdict from the
// solver and from the plain search, which must agree whenever both decide. Returns how many
// were decided by both.
int checkRandomPlay(int draw, bool wholeRuns, std::uint64_t seed) {
  // The seed picks the deal and the moves alike, so the seed and move printed on a failure, with
  // the draw, lead back to the board.
  std::mt19937_64 random(seed);
  DealShuffler shuffler(seed);
  SOLDeck deck = freshDeck(commaText(shuffler.deal(seed, 52)), "", draw);
  KlondikeLimits limits = budget(60000);
  // The plain search below gets the same setting. With different run rules the two would be
  // judging different games, and a disagreement would prove nothing.
  limits.wholeRunsOnly = wholeRuns;
  int decided = 0;
  for (int move = 0; move < 160; ++move) {
    // The first sample comes after 19 moves and the last at move 159, so one game gives at most
    // eight positions.
    if (move % 20 == 19) {
      const KlondikePosition position = positionOn(deck);
      KlondikeAnswer answer = solveKlondikePosition(position, limits);
      KlondikeVerdict plain = KlondikePlainSearch(wholeRuns).solve(position, 30000);
      // Unknown means only that a search stopped undecided, so it neither supports nor contradicts
      // the other verdict.
      if (answer.verdict != KlondikeVerdict::Unknown && plain != KlondikeVerdict::Unknown) {
        ++decided;
        EXPECT_EQ(answer.verdict, plain) << "seed " << seed << " move " << move;
      }
      if (answer.verdict == KlondikeVerdict::Solved) expectWinningLine(deck, answer);
    }
    // Mostly home when a card can go: games left to wander rarely thin out enough to decide.
    std::vector<int> legal, home;
    // The second pile of an action is its target. Moves onto the four foundations go to home, the
    // rest to legal, so the two lists never share an action.
    for (int a = 0; a < 110; ++a)
      if (deck.CanMoveAction(a)) (SOLUtils::GetAction(a).second >= VOK::SOLITAIRE::SOLPileName::Foundation1 &&
                                          SOLUtils::GetAction(a).second <= VOK::SOLITAIRE::SOLPileName::Foundation4
                                      ? home
                                      : legal)
                                     .push_back(a);
    // With a card ready to go home, three draws in four keep only the home moves; the fourth
    // leaves the other moves, and home serves again if there are none. The game ends early when
    // both lists are empty.
    if (!home.empty() && random() % 4 != 0) legal = home;
    if (legal.empty()) legal = home;
    if (legal.empty()) break;
    deck.MoveAction(legal[random() % legal.size()]);
  }
  return decided;
}

TEST(KlondikePositionSolver, RandomPlayPositionsAgreeWithThePlainSearch) {
  int decided = 0;
  // The seeds come out as 8 and 10, then 15 and 17, each played with and without whole runs: eight
  // games, at most 64 comparisons.
  for (std::uint64_t seed = 1; seed <= 2; ++seed)
    for (int draw : {1, 3})
      for (bool wholeRuns : {false, true}) decided += checkRandomPlay(draw, wholeRuns, seed * 7 + static_cast<std::uint64_t>(draw));
  EXPECT_GT(decided, 5);  // the comparison is not empty
}

// Under draw three a talon card sent home by itself regroups the stock: this deal's only
// lines need that card left in the talon, and it once came out "lost".
TEST(KlondikePositionSolver, DrawThreeDealOnceCalledLostIsSolved) {
  const KlondikeDeal deal = makeKlondikeDeal(DealShuffler(990001).deal(198, 52), 3);
  KlondikeLimits limits = budget(250000);
  limits.wholeRunsOnly = true;
  KlondikeAnswer answer = solveKlondikePosition(positionOf(deal, initialState(deal)), limits);
  ASSERT_EQ(answer.verdict, KlondikeVerdict::Solved);
  // The position came from the solver's own deal, the board comes from the text of the same
  // shuffle. Both must use the same seed, index and draw, or the line would not replay.
  SOLDeck deck = freshDeck(commaText(DealShuffler(990001).deal(198, 52)), "", 3);
  expectWinningLine(deck, answer);
}

TEST(KlondikePositionSolver, DeadDealIsLostForBothSearchesAndAWonBoardIsSolved) {
  // Lost has to be proven: a search that merely runs out of its budget returns Unknown and fails
  // here.
  for (int draw : {1, 3}) {
    const KlondikeDeal dead = makeKlondikeDeal(testing::deadDeal(), draw);
    const KlondikePosition position = positionOf(dead, initialState(dead));
    EXPECT_EQ(solveKlondikePosition(position, budget(100000)).verdict, KlondikeVerdict::Lost);
    EXPECT_EQ(KlondikePlainSearch().solve(position, 100000), KlondikeVerdict::Lost);
  }
  // Cards are numbered rank * 4 + suit with the ace as rank 0, so 48 + suit is a king. Twelve
  // cards of each suit are home and the four kings lie open, which makes 52 cards and leaves
  // exactly four steps.
  KlondikePosition won;
  for (int suit = 0; suit < 4; ++suit) {
    won.home[suit] = 12;
    won.homePile[suit] = static_cast<std::int8_t>(suit);
    won.faceUp[suit] = {static_cast<SolverCard>(48 + suit)};
  }
  ASSERT_EQ(checkPosition(won), std::nullopt);
  KlondikeAnswer answer = solveKlondikePosition(won);
  EXPECT_EQ(answer.verdict, KlondikeVerdict::Solved);
  EXPECT_EQ(answer.steps, 4);
}

TEST(KlondikePositionSolver, ACancelledSearchGivesNoVerdict) {
  const KlondikeDeal deal = makeKlondikeDeal(DealShuffler(5).deal(3, 52), 1);
  const KlondikePosition position = positionOf(deal, initialState(deal));
  // Set before the call, so the search must notice the flag without any help from timing.
  std::atomic<bool> cancel{true};
  KlondikeAnswer answer = solveKlondikePosition(position, budget(5'000'000), &cancel);
  EXPECT_EQ(answer.verdict, KlondikeVerdict::Unknown);
  EXPECT_TRUE(answer.cancelled);
  EXPECT_LT(answer.expansions, 5'000'000);
  // Cancelled from another thread while it runs: it comes back without a proof of loss.
  cancel = false;
  // The flag was cleared before this thread starts, or the clearing could wipe out its store. It
  // may fire before, during or after the search, so a win is still a fair answer and only Lost is
  // ruled out. The join keeps the flag alive until the thread is done with it.
  std::thread stopper([&cancel] { cancel = true; });
  KlondikeAnswer late = solveKlondikePosition(position, budget(50'000'000), &cancel);
  stopper.join();
  EXPECT_NE(late.verdict, KlondikeVerdict::Lost);
}

struct BadPosition {
  const char* what;
  void (*spoil)(KlondikePosition&);
};

class KlondikeBadPositions : public ::testing::TestWithParam<BadPosition> {};

// The position is checked before it is spoiled, so the refusal can only come from the damage.
TEST_P(KlondikeBadPositions, AreRefused) {
  const KlondikeDeal deal = makeKlondikeDeal(DealShuffler(9).deal(1, 52), 1);
  KlondikePosition p = positionOf(deal, initialState(deal));
  ASSERT_EQ(checkPosition(p), std::nullopt);
  GetParam().spoil(p);
  EXPECT_NE(checkPosition(p), std::nullopt) << GetParam().what;
}

// The first case keeps 52 cards, so counting them is not enough to catch it. The third moves
// column 0's only card under column 1, which then has two face down where the deal gives it one.
INSTANTIATE_TEST_SUITE_P(
    Cases, KlondikeBadPositions,
    ::testing::Values(
        BadPosition{"a card twice", [](KlondikePosition& p) { p.stock[0] = p.stock[1]; }},
        BadPosition{"a card missing", [](KlondikePosition& p) { p.stock.pop_back(); }},
        BadPosition{"too many face down", [](KlondikePosition& p) { p.faceDown[1].push_back(p.faceUp[0][0]), p.faceUp[0].clear(); }},
        BadPosition{"a run out of order", [](KlondikePosition& p) {
          // Moves the first stock card that does not fit onto column 0, so no card is lost or
          // doubled. The loop needs no bound: at most two cards fit on any one card, so the third
          // stock card ends it at the latest.
          for (std::size_t i = 0;; ++i)
            if (!canStack(p.faceUp[0].back(), p.stock[i])) {
              p.faceUp[0].push_back(p.stock[i]);
              p.stock.erase(p.stock.begin() + static_cast<std::ptrdiff_t>(i));
              return;
            }
        }},
        BadPosition{"the draw", [](KlondikePosition& p) { p.draw = 2; }},
        BadPosition{"a foundation without a pile", [](KlondikePosition& p) { p.home[0] = 1; }}));

}  // namespace
}  // namespace dealgen
