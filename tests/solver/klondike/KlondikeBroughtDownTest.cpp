#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/klondike/KlondikeLossProof.h"
#include "solver/klondike/KlondikePlainSearch.h"
#include "solver/klondike/KlondikePosition.h"
#include "tests/solver/klondike/KlondikeTestBoards.h"

namespace dealgen {
namespace {

using testing::cardOf;
using testing::Column;
using testing::kClubs;
using testing::kDiamonds;
using testing::kHearts;
using testing::kSpades;

// Boards where the loss proof sends home the cards lying on a face-up card and brings cards
// down only where a card can then be laid on them: the win needs a foundation card as a host.
struct BroughtDownCase {
  const char* name;
  std::array<int, 4> home;  // cards home per suit
  std::vector<Column> columns;
  bool winnable;
};

// The board of a case. Of the cards neither home nor in its columns, each king goes to a
// column of its own, the cards that fit go onto those kings in runs, and the rest to the
// stock, lowest rank turned first: few boards are reachable.
KlondikePosition positionOf(const BroughtDownCase& c, int draw) {
  KlondikePosition p;
  p.draw = draw;
  std::vector<bool> placed(52, false);
  auto place = [&](SolverCard x) { placed[x] = true; };
  for (int suit = 0; suit < 4; ++suit) {
    p.home[suit] = static_cast<std::uint8_t>(c.home[suit]);
    if (c.home[suit]) p.homePile[suit] = static_cast<std::int8_t>(suit);
    for (int r = 1; r <= c.home[suit]; ++r) place(cardOf(r, suit));
  }
  for (const Column& col : c.columns) {
    p.faceDown[col.index] = col.down;
    p.faceUp[col.index] = col.up;
    for (SolverCard x : col.down) place(x);
    for (SolverCard x : col.up) place(x);
  }
  int column = 0;
  for (int suit = 0; suit < 4; ++suit) {
    if (placed[cardOf(13, suit)]) continue;
    while (!p.faceDown[column].empty() || !p.faceUp[column].empty()) ++column;
    p.faceUp[column] = {cardOf(13, suit)};
    place(cardOf(13, suit));
  }
  for (bool grew = true; grew;) {
    grew = false;
    for (auto& up : p.faceUp) {
      if (up.empty() || rankOf(up.front()) != 12) continue;
      for (int x = 0; x < 52; ++x)
        if (!placed[x] && canStack(up.back(), static_cast<SolverCard>(x))) {
          up.push_back(static_cast<SolverCard>(x));
          place(static_cast<SolverCard>(x));
          grew = true;
          break;
        }
    }
  }
  for (int x = 0; x < 52; ++x)
    if (!placed[x]) p.stock.push_back(static_cast<SolverCard>(x));
  return p;
}

class KlondikeBroughtDown : public ::testing::TestWithParam<BroughtDownCase> {};

// The proof wins exactly the boards the plain search over every legal move wins, and runs out
// of boards on the others.
TEST_P(KlondikeBroughtDown, KeepsTheLinesThatNeedAFoundationCard) {
  const BroughtDownCase& c = GetParam();
  for (int draw : {1, 3}) {
    const KlondikePosition position = positionOf(c, draw);
    ASSERT_EQ(checkPosition(position), std::nullopt) << c.name;
    // Cards coming down from the foundations make too many boards for the plain search to
    // exhaust here, but it must find the wins and may win no board the proof calls lost.
    const KlondikeVerdict plain = KlondikePlainSearch(true).solve(position, 300'000);
    if (c.winnable)
      ASSERT_EQ(plain, KlondikeVerdict::Solved) << c.name << ", draw " << draw;
    else
      ASSERT_NE(plain, KlondikeVerdict::Solved) << c.name << ", draw " << draw;
    const KlondikeDeal deal = makeKlondikeDeal(position);
    KlondikeRules rules(deal);
    rules.setLazyPlays(draw == 1);  // as the solver runs it
    // With and without the two reductions, which must agree.
    for (bool homeFromHosts : {true, false}) {
      const std::string where = std::string(c.name) + ", draw " + std::to_string(draw) +
                                (homeFromHosts ? "" : ", every card brought down");
      KlondikeLossProof proof;
      proof.setHomeFromHosts(homeFromHosts);
      testing::expectProofVerdict(proof, rules, deal, c.winnable, 50'000, where);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, KlondikeBroughtDown,
    ::testing::Values(
        // The four of hearts covers the three it waits for; its hosts, the black fives, are
        // home: the five of spades comes down onto the six of hearts and takes it.
        BroughtDownCase{"a host brought down from its foundation",
                        {5, 5, 5, 2},
                        {{0, {}, {cardOf(6, kHearts)}}, {5, {cardOf(5, kHearts), cardOf(3, kHearts)}, {cardOf(4, kHearts)}}},
                        true},
        // The same with the black sixes home above the fives: a six comes down onto the seven
        // of hearts first, though nothing can be laid on it.
        BroughtDownCase{"a card brought down only to free the one below it",
                        {6, 6, 6, 2},
                        {{0, {}, {cardOf(7, kHearts)}},
                         {5, {cardOf(5, kHearts), cardOf(3, kHearts)}, {cardOf(4, kHearts)}},
                         {2, {}, {cardOf(6, kHearts)}}},
                        true},
        // The five of spades lies on the six of hearts, next on its foundation: sent home, it
        // must come back down for the four.
        BroughtDownCase{"a card that could go home is the host",
                        {4, 6, 6, 2},
                        {{0, {}, {cardOf(6, kHearts), cardOf(5, kSpades)}},
                         {5, {cardOf(5, kHearts), cardOf(3, kHearts)}, {cardOf(4, kHearts)}}},
                        true},
        // Both red sixes lie under the four of hearts: no black five finds a place.
        BroughtDownCase{"no place for the host",
                        {6, 6, 5, 2},
                        {{0, {}, {cardOf(7, kHearts)}},
                         {5, {cardOf(6, kDiamonds), cardOf(6, kHearts), cardOf(5, kHearts), cardOf(3, kHearts)}, {cardOf(4, kHearts)}}},
                        false}),
    [](const ::testing::TestParamInfo<BroughtDownCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
}  // namespace dealgen
