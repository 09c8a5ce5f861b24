#include <gtest/gtest.h>

#include <array>
#include <random>

#include "tests/solver/klondike/KlondikeTestDeals.h"
#include "tools/dealgen/DealShuffler.h"
#include "solver/klondike/KlondikeRules.h"

namespace dealgen {
namespace {

constexpr SolverCard solverCard(int rank, int suit) { return static_cast<SolverCard>(rank * 4 + suit); }

// Column 0 holds eight of hearts and seven of spades, column 1 the eight of diamonds; the
// other columns are empty and nothing lies face down.
KlondikeState runSplitBoard(const KlondikeDeal& deal) {
  KlondikeState s = initialState(deal);
  s.down.fill(0);
  s.upLen.fill(0);
  s.up[0][0] = solverCard(7, 3);
  s.up[0][1] = solverCard(6, 0);
  s.upLen[0] = 2;
  s.up[1][0] = solverCard(7, 2);
  s.upLen[1] = 1;
  return s;
}

std::vector<KlondikeMove> tableauMoves(const KlondikeRules& rules, const KlondikeState& s) {
  MoveList moves;
  int n = rules.generate(s, moves);
  std::vector<KlondikeMove> out;
  for (int i = 0; i < n; ++i)
    if (moves[i].kind == MoveKind::TableauToTableau) out.push_back(moves[i]);
  return out;
}

TEST(KlondikeRules, PartOfARunMovesOnlyWhenAskedFor) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeState s = runSplitBoard(deal);
  EXPECT_TRUE(tableauMoves(KlondikeRules(deal), s).empty());

  KlondikeRules partial(deal, true);
  auto moves = tableauMoves(partial, s);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].from, 0);
  EXPECT_EQ(moves[0].to, 1);
  EXPECT_EQ(moves[0].start, 1);
  EXPECT_EQ(KlondikeMove::unpack(moves[0].pack()).start, 1);
  partial.apply(s, moves[0]);
  ASSERT_EQ(s.upLen[0], 1);
  EXPECT_EQ(s.up[0][0], solverCard(7, 3));
  ASSERT_EQ(s.upLen[1], 2);
  EXPECT_EQ(s.up[1][1], solverCard(6, 0));
}

int talonToTableauMoves(const KlondikeRules& rules, const KlondikeState& s) {
  MoveList moves;
  int n = rules.generate(s, moves), count = 0;
  for (int i = 0; i < n; ++i) count += moves[i].kind == MoveKind::TalonToTableau;
  return count;
}

// Column 0 holds one face-down card under `runBottom`, column 1 the six of hearts; the
// stock (aces to sixes) has both black fives, which fit on the six.
KlondikeState lazyBoard(const KlondikeDeal& deal, SolverCard runBottom) {
  KlondikeState s = initialState(deal);
  s.down.fill(0);
  s.upLen.fill(0);
  s.down[0] = 1;
  s.up[0][0] = runBottom;
  s.upLen[0] = 1;
  s.up[1][0] = solverCard(5, 3);
  s.upLen[1] = 1;
  return s;
}

TEST(KlondikeRules, LazyPlaysWaitForARunThatCouldFollow) {
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), 1);
  KlondikeRules eager(deal), lazy(deal);
  lazy.setLazyPlays(true);
  const KlondikeState blocked = lazyBoard(deal, solverCard(8, 0));  // nine of spades: nothing lower
  EXPECT_EQ(talonToTableauMoves(eager, blocked), 2);
  EXPECT_EQ(talonToTableauMoves(lazy, blocked), 0);
  const KlondikeState direct = lazyBoard(deal, solverCard(3, 3));  // four of hearts fits a black five
  EXPECT_EQ(talonToTableauMoves(lazy, direct), 2);
  const KlondikeState chained = lazyBoard(deal, solverCard(2, 0));  // three of spades, over a red four
  EXPECT_EQ(talonToTableauMoves(lazy, chained), 2);
  const KlondikeState wrongColour = lazyBoard(deal, solverCard(3, 0));  // four of spades never fits a black five
  EXPECT_EQ(talonToTableauMoves(lazy, wrongColour), 0);
}

// Random plays, talon cards first where there are any: after each, the deck holds the stock
// cards still in it in turning order, whichever card was taken from where.
TEST(KlondikeRules, TakingTalonCardsKeepsTheDeckInTurningOrder) {
  std::mt19937 random(11);
  int taken = 0;
  for (int dealIndex = 0; dealIndex < 40; ++dealIndex) {
    KlondikeRules rules(makeKlondikeDeal(DealShuffler(20240101).deal(dealIndex, 52), 1 + 2 * (dealIndex % 2)));
    KlondikeState s = initialState(rules.deal());
    for (int step = 0; step < 80; ++step) {
      MoveList moves;
      const int n = rules.generate(s, moves);
      std::vector<KlondikeMove> talon, other;
      for (int i = 0; i < n; ++i)
        (moves[i].kind == MoveKind::TalonToTableau || moves[i].kind == MoveKind::TalonToFoundation ? talon : other)
            .push_back(moves[i]);
      const std::vector<KlondikeMove>& pick = talon.empty() ? other : talon;
      if (pick.empty()) break;
      rules.apply(s, pick[random() % pick.size()]);
      taken += !talon.empty();
      std::vector<SolverCard> expected;
      for (int j = 0; j < kStockSize; ++j)
        if (s.deckMask >> j & 1) expected.push_back(rules.deal().stockOrder[static_cast<std::size_t>(j)]);
      ASSERT_EQ(std::vector<SolverCard>(s.deck.begin(), s.deck.begin() + s.deckLen), expected);
    }
  }
  EXPECT_GT(taken, 300);
}

struct HomeCase {
  const char* what;
  int rank, suit;                 // the card on top of a column (0 = ace; suits: spades, clubs, diamonds, hearts)
  std::array<std::uint8_t, 4> found;
  bool goesAtOnce;
};

class KlondikeForcedHome : public ::testing::TestWithParam<HomeCase> {};

// A card goes home by itself only when nothing that could lie on it is left in play: with a
// club four out, a red five brought back down onto the six of spades could still carry it.
TEST_P(KlondikeForcedHome, OnlyWhenNothingCouldLieOnIt) {
  const HomeCase& c = GetParam();
  KlondikeState s;
  s.found = c.found;
  EXPECT_EQ(KlondikeRules::homesAtOnce(s, solverCard(c.rank, c.suit)), c.goesAtOnce) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KlondikeForcedHome,
    ::testing::Values(HomeCase{"six of spades, club four out", 5, 0, {5, 3, 5, 5}, false},
                      HomeCase{"six of spades, everything below home", 5, 0, {5, 4, 5, 5}, true},
                      HomeCase{"six of spades, a red five out", 5, 0, {5, 5, 4, 5}, false},
                      HomeCase{"six of spades, not next on its foundation", 5, 0, {4, 5, 5, 5}, false},
                      HomeCase{"two of hearts, black aces out", 1, 3, {0, 0, 0, 1}, true},
                      HomeCase{"ace of clubs", 0, 1, {0, 0, 0, 0}, true},
                      HomeCase{"king of diamonds, jack of hearts out", 12, 2, {12, 12, 12, 10}, false},
                      HomeCase{"king of diamonds, all below home", 12, 2, {12, 12, 12, 11}, true}));

// Under draw three the talon top stays in the talon for the search to play: taking it would
// regroup the stock. Under draw one it goes home by itself.
TEST(KlondikeRules, OnlyDrawOneSendsTheTalonTopHomeByItself) {
  for (int draw : {1, 3}) {
    KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), draw);
    KlondikeRules rules(deal);
    KlondikeState s = initialState(deal);
    s.cursor = 1;  // the first stock card, an ace, is turned
    ASSERT_EQ(rankOf(s.deck[0]), 0);
    rules.autoPlay(s);
    EXPECT_EQ(foundationCount(s), draw == 1 ? 1 : 0) << "draw " << draw;
  }
}

// The shortcuts the loss proof takes instead of listing every move agree with generate on the
// boards of random play (cards brought back down often, so that foundation cards and lower
// tops are common): each column asked alone and two at a time, under every set of rules.
TEST(KlondikeRules, ShortcutsAgreeWithTheListedMoves) {
  struct Rules {
    int draw;
    bool lazy, partialRuns;
  };
  const Rules kinds[] = {{1, false, false}, {1, true, false}, {3, false, false}, {1, true, true}, {3, false, true}};
  std::mt19937 random(5);
  int lays = 0, asked = 0;
  for (const Rules& kind : kinds) {
    for (int dealIndex = 0; dealIndex < 12; ++dealIndex) {
      KlondikeRules rules(makeKlondikeDeal(DealShuffler(77).deal(dealIndex, 52), kind.draw), kind.partialRuns);
      rules.setLazyPlays(kind.lazy);
      KlondikeState s = initialState(rules.deal());
      for (int step = 0; step < 120; ++step) {
        MoveList moves, down;
        const int n = rules.generate(s, moves);
        unsigned onto = 0;  // columns some tableau or talon move goes to
        std::vector<KlondikeMove> fromHome;
        for (int i = 0; i < n; ++i) {
          if (moves[i].kind == MoveKind::TableauToTableau || moves[i].kind == MoveKind::TalonToTableau)
            onto |= 1u << moves[i].to;
          if (moves[i].kind == MoveKind::FoundationToTableau) fromHome.push_back(moves[i]);
        }
        const int m = rules.foundationMoves(s, down);
        ASSERT_EQ(m, static_cast<int>(fromHome.size()));
        for (int i = 0; i < m; ++i) EXPECT_EQ(down[i].pack(), fromHome[static_cast<std::size_t>(i)].pack());
        for (int a = 0; a < kColumns; ++a)
          for (int b = a; b < kColumns; ++b) {
            if (s.upLen[a] == 0 || s.upLen[b] == 0) continue;
            const unsigned columns = 1u << a | 1u << b;
            ASSERT_EQ(rules.laysCardOn(s, columns), (onto & columns) != 0) << "deal " << dealIndex << " step " << step;
            lays += (onto & columns) != 0;
            ++asked;
          }
        if (n == 0) break;
        const bool bringDown = !fromHome.empty() && random() % 2;
        rules.apply(s, bringDown ? fromHome[random() % fromHome.size()] : moves[static_cast<int>(random() % n)]);
      }
    }
  }
  EXPECT_GT(lays, asked / 10);
  EXPECT_LT(lays, asked - asked / 10);
}

}  // namespace
}  // namespace dealgen
