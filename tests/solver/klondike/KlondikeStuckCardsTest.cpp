#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "solver/klondike/KlondikePlainSearch.h"
#include "solver/klondike/KlondikePosition.h"
#include "solver/klondike/KlondikePositionSolver.h"
#include "solver/klondike/KlondikeRules.h"
#include "solver/klondike/KlondikeStuckCards.h"
#include "tools/dealgen/DealShuffler.h"

namespace dealgen {
namespace {

constexpr int kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
constexpr SolverCard card(int rank, int suit) { return static_cast<SolverCard>(4 * (rank - 1) + suit); }  // ace = 1

struct Column {
  int index;
  std::vector<SolverCard> down, up;
};

struct StuckCase {
  const char* name;
  std::array<int, 4> home;  // cards home per suit
  std::vector<Column> columns;
  bool stuck;
  std::vector<SolverCard> stock = {};  // in turning order, put there before the cards left over
  std::optional<bool> stuckUnderDrawOne = std::nullopt;  // where draw one differs
};

// The board of a case: its columns, foundations and stock, each king left over alone on a
// column of its own (so that few boards are reachable), every other card in the stock.
KlondikePosition positionOf(const StuckCase& c, int draw) {
  KlondikePosition p;
  p.draw = draw;
  std::vector<bool> placed(52, false);
  for (int suit = 0; suit < 4; ++suit) {
    p.home[suit] = static_cast<std::uint8_t>(c.home[suit]);
    if (c.home[suit]) p.homePile[suit] = static_cast<std::int8_t>(suit);
    for (int r = 1; r <= c.home[suit]; ++r) placed[card(r, suit)] = true;
  }
  for (const Column& col : c.columns) {
    p.faceDown[col.index] = col.down;
    p.faceUp[col.index] = col.up;
    for (SolverCard x : col.down) placed[x] = true;
    for (SolverCard x : col.up) placed[x] = true;
  }
  for (SolverCard x : c.stock) {
    p.stock.push_back(x);
    placed[x] = true;
  }
  int column = 0;
  for (int suit = 0; suit < 4; ++suit) {
    const SolverCard king = card(13, suit);
    if (placed[king]) continue;
    while (!p.faceDown[column].empty() || !p.faceUp[column].empty()) ++column;
    p.faceUp[column] = {king};
    placed[king] = true;
  }
  for (int x = 0; x < 52; ++x)
    if (!placed[x]) p.stock.push_back(static_cast<SolverCard>(x));
  return p;
}

constexpr std::uint64_t bit(int c) { return 1ull << c; }

// The stuck-card test in its plainest form: per card in play its ways to leave, each as the
// cards that must be gone first, then cards leave one at a time until none can.
bool plainStuckCards(const KlondikeState& s, const KlondikeDeal& deal, bool partialRuns) {
  std::uint64_t deck = 0, tableau = 0;
  std::array<std::uint64_t, 52> above{};
  std::array<int, 52> runBottom{}, faceDown{}, column{};
  for (int k = 0; k < s.deckLen; ++k) deck |= bit(s.deck[k]);
  for (int c = 0; c < kColumns; ++c) {
    std::vector<int> cards;  // bottom first
    for (int i = 0; i < s.down[c]; ++i) cards.push_back(deal.columnCards[static_cast<std::size_t>(columnStart(c) + i)]);
    for (int i = 0; i < s.upLen[c]; ++i) cards.push_back(s.up[c][i]);
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const int x = cards[i];
      for (std::size_t j = i + 1; j < cards.size(); ++j) above[x] |= bit(cards[j]);
      faceDown[x] = i < s.down[c];
      runBottom[x] = s.upLen[c] > 0 ? s.up[c][0] : -1;
      column[x] = c;
      tableau |= bit(x);
    }
  }
  const std::uint64_t inPlay = deck | tableau;
  const std::uint64_t shown = KlondikeRules::shownDeckCards(s, deal.draw);
  std::array<std::vector<std::uint64_t>, 52> ways;
  std::array<std::uint64_t, 52> carriers{};  // any of them leaving takes the card along
  for (int x = 0; x < 52; ++x) {
    if (!(inPlay & bit(x))) continue;
    std::uint64_t home = above[x];
    for (int lower = x - 4; lower >= 0; lower -= 4)
      if (inPlay & bit(lower)) home |= bit(lower) | above[lower];
    ways[x].push_back(home);
    const bool inDeck = deck & bit(x);
    const bool bottom = inDeck || faceDown[x] || runBottom[x] == x;
    if (!bottom && !partialRuns) ways[x].push_back(bit(runBottom[x]));
    if (!bottom && partialRuns)
      for (int y = 0; y < 52; ++y)
        if ((tableau & bit(y)) && column[y] == column[x] && !faceDown[y] && (above[y] & bit(x))) carriers[x] |= bit(y);
    if (!bottom && !partialRuns) continue;
    const std::uint64_t first = !inDeck && faceDown[x] ? above[x] : 0;
    if (rankOf(static_cast<SolverCard>(x)) == 12) {
      ways[x].push_back(first);  // an empty column, taken as always coming
      continue;
    }
    for (int h = 4 * (rankOf(static_cast<SolverCard>(x)) + 1); h < 4 * (rankOf(static_cast<SolverCard>(x)) + 2); ++h) {
      if (isRed(static_cast<SolverCard>(h)) == isRed(static_cast<SolverCard>(x))) continue;
      ways[x].push_back(first | ((tableau & bit(h)) ? above[h] : (deck & bit(h))));
    }
  }
  std::uint64_t stuck = inPlay;
  for (bool changed = true; changed;) {
    changed = false;
    for (int x = 0; x < 52; ++x) {
      if (!(stuck & bit(x))) continue;
      if (deal.draw != 1 && (deck & bit(x)) && !(shown & bit(x)) && !(deck & ~stuck)) continue;
      bool leaves = (carriers[x] & ~stuck) != 0;
      for (std::uint64_t need : ways[x]) leaves = leaves || !(need & stuck);
      if (leaves) {
        stuck &= ~bit(x);
        changed = true;
      }
    }
  }
  return stuck != 0;
}

class KlondikeStuckCards : public ::testing::TestWithParam<StuckCase> {};

// The static test and the solver agree on each board, and the plain search over every legal
// move finds a win exactly where a win is expected.
TEST_P(KlondikeStuckCards, FindsTheBoardsNoMoveCanSave) {
  const StuckCase& c = GetParam();
  for (int draw : {1, 3}) {
    const KlondikePosition position = positionOf(c, draw);
    ASSERT_EQ(checkPosition(position), std::nullopt) << c.name;
    const KlondikeDeal deal = makeKlondikeDeal(position);
    const bool stuck = draw == 1 ? c.stuckUnderDrawOne.value_or(c.stuck) : c.stuck;
    EXPECT_EQ(hasStuckCards(deal.start, deal, false), stuck) << c.name << ", draw " << draw;
    EXPECT_EQ(hasStuckCards(deal.start, deal, true), stuck) << c.name << ", draw " << draw;
    EXPECT_EQ(plainStuckCards(deal.start, deal, false), stuck) << c.name << ", draw " << draw;
    EXPECT_EQ(plainStuckCards(deal.start, deal, true), stuck) << c.name << ", draw " << draw;
    // Cards coming down from the foundations make too many boards to exhaust here, but no
    // line of the plain search may win a board called lost.
    const KlondikeVerdict plain = KlondikePlainSearch(true).solve(position, 300'000);
    const KlondikeVerdict expected = stuck ? KlondikeVerdict::Lost : KlondikeVerdict::Solved;
    if (stuck)
      EXPECT_NE(plain, KlondikeVerdict::Solved) << c.name << ", draw " << draw;
    else
      EXPECT_EQ(plain, KlondikeVerdict::Solved) << c.name << ", draw " << draw;
    KlondikeLimits limits;
    limits.expansions = 50'000;
    limits.wholeRunsOnly = true;
    EXPECT_EQ(solveKlondikePosition(position, limits).verdict, expected) << c.name << ", draw " << draw;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, KlondikeStuckCards,
    ::testing::Values(
        // The jack of spades lies on both red queens and the ten it waits for to go home.
        StuckCase{"a card over both its hosts and a lower card of its suit",
                  {9, 11, 11, 11},
                  {{3, {card(12, kHearts), card(12, kDiamonds), card(10, kSpades)}, {card(11, kSpades)}}},
                  true},
        // The same with the queen of diamonds in the stock: it comes out, the jack goes onto it.
        StuckCase{"one host in the stock",
                  {9, 11, 11, 11},
                  {{3, {card(12, kHearts), card(13, kClubs), card(10, kSpades)}, {card(11, kSpades)}}},
                  false},
        // Each black jack lies on one red queen and the ten the other needs; its other queen is
        // under the other jack.
        StuckCase{"two cards each waiting for the other",
                  {9, 9, 11, 11},
                  {{3, {card(12, kHearts), card(10, kClubs)}, {card(11, kSpades)}},
                   {4, {card(12, kDiamonds), card(10, kSpades)}, {card(11, kClubs)}}},
                  true},
        // The ten of spades is in the stock: the jack of spades goes home, and the rest follows.
        StuckCase{"two cards, one of them free to go home",
                  {9, 9, 11, 11},
                  {{3, {card(12, kHearts), card(10, kClubs)}, {card(11, kSpades)}},
                   {4, {card(12, kDiamonds), card(13, kSpades)}, {card(11, kClubs)}}},
                  false},
        // The run's top card may go home, its bottom card lies over its hosts and the ten it needs.
        StuckCase{"a run whose bottom card is held",
                  {9, 10, 11, 9},
                  {{3, {card(12, kHearts), card(12, kDiamonds), card(10, kSpades)}, {card(11, kSpades), card(10, kHearts)}}},
                  true},
        // The jack of spades waits for the ten, which under draw three no press shows: the
        // queen of clubs shows, but her hosts and the jack she needs lie under the jack of
        // spades, as do the hosts of the queen of spades. Under draw one the ten comes up.
        StuckCase{"a card waiting for a stock card no press shows",
                  {9, 10, 11, 11},
                  {{6,
                    {card(13, kHearts), card(13, kDiamonds), card(12, kHearts), card(12, kDiamonds), card(11, kClubs)},
                    {card(11, kSpades)}}},
                  true,
                  {card(10, kSpades), card(12, kSpades), card(12, kClubs)},
                  false},
        // The same with the king of diamonds free: the queen of clubs goes onto it, and the ten
        // of spades shows once she has left the stock.
        StuckCase{"a stock card that shows once another has left",
                  {9, 10, 11, 11},
                  {{6,
                    {card(13, kHearts), card(12, kHearts), card(12, kDiamonds), card(11, kClubs), card(12, kSpades)},
                    {card(11, kSpades)}}},
                  false,
                  {card(10, kSpades), card(12, kClubs)}},
        // A king needs no host: it waits for an empty column.
        StuckCase{"a king over a lower card of its suit",
                  {11, 13, 13, 13},
                  {{2, {card(12, kSpades)}, {card(13, kSpades)}}},
                  false}),
    [](const ::testing::TestParamInfo<StuckCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// Along random legal play of both draw rules, with and without partial runs, and with cards
// brought down from the foundations: the test answers as its plain form does, with partial
// runs or not, on every board, and some of them are stuck.
TEST(KlondikeStuckCards, AnswersAsThePlainFixedPointAlongRandomPlay) {
  std::mt19937 random(2027);
  int boards = 0, stuck = 0;
  for (int draw : {1, 3})
    for (bool partialRuns : {false, true})
      for (int dealIndex = 0; dealIndex < 30; ++dealIndex) {
        KlondikeRules rules(makeKlondikeDeal(DealShuffler(606).deal(static_cast<std::uint64_t>(dealIndex), 52), draw),
                            partialRuns);
        KlondikeState s = initialState(rules.deal());
        for (int step = 0; step < 150; ++step) {
          for (bool runs : {false, true}) {
            const bool expected = plainStuckCards(s, rules.deal(), runs);
            ASSERT_EQ(hasStuckCards(s, rules.deal(), runs), expected)
                << "draw " << draw << ", deal " << dealIndex << ", step " << step << ", partial runs " << runs;
            stuck += expected;
            ++boards;
          }
          MoveList moves;
          const int n = rules.generate(s, moves);
          if (n == 0) break;
          rules.apply(s, moves[static_cast<int>(random() % static_cast<unsigned>(n))]);
        }
      }
  EXPECT_GT(stuck, boards / 50) << boards << " boards";
}

}  // namespace
}  // namespace dealgen
