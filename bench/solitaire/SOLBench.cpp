/*
 * Times the Klondike rule checks: one test of a full 13-card run, and a sweep over every action on
 * a mid-game board done in two ways. The boards and the run are built before the timed loops, so
 * their cost is not counted. Both sweeps start from the same seeded position and report time per
 * check, which makes their figures comparable.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"
#include "solitaire/SOLLogic.h"
#include "solitaire/SOLUtils.h"

namespace {

using namespace VOK::SOLITAIRE;
using VOK::CORE::Card;

// A fixed deal played 60 moves into the game, preferring moves off the stock less.
SOLDeck MidGameBoard() {
  SOLController::Instance().Initialize();
  std::mt19937 rng(7);
  std::vector<int> order(52);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), rng);
  std::string deal;
  // Joins the shuffled card indices with commas, the form in which the deal is handed to the deck.
  for (int i : order) deal += (deal.empty() ? "" : ",") + std::to_string(i);
  SOLDeck deck;
  deck.ResetFromClearString(deal, "", SOLDrawType::Draw1);
  for (int move = 0; move < 60; ++move) {
    std::vector<int> legal;
    for (int a = 0; a < SOLUtils::kActionCount; ++a)
      if (a != SOLUtils::kStockToTalon && deck.CanMoveAction(a)) legal.push_back(a);
    // Turns the stock when nothing else is legal, and otherwise about one time in four.
    if (legal.empty() || rng() % 4 == 0) legal.assign(1, SOLUtils::kStockToTalon);
    deck.MoveAction(legal[rng() % legal.size()]);
  }
  return deck;
}

void PerCheck(benchmark::State& state, int checksPerIteration) {
  // The rate counter gives checks per second and the invert flag turns that into seconds per
  // check: 110 checks in 1.1 microseconds read as 10 ns.
  state.counters["per_check"] = benchmark::Counter(checksPerIteration, benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}

void BM_CheckSequenceRedAndBlack13(benchmark::State& state) {
  SOLController::Instance().Initialize();
  std::vector<Card> run;
  const int ranks[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 12, 11};  // king down to ace
  // A card index is four times the rank plus a suit offset. The offsets 0 and 3 alternate, so the
  // run starts 40, 39, 32 and ends with 44.
  for (int i = 0; i < 13; ++i) run.emplace_back(4 * ranks[i] + (i % 2 == 0 ? 0 : 3));
  const SOLCollection collection(run);
  const SOLLogic& logic = SOLLogic::Instance();
  for (auto _ : state) {
    // Passing the address out makes the compiler assume the cards may have changed, so it cannot
    // compute the check once and reuse the answer.
    benchmark::DoNotOptimize(&collection);
    benchmark::DoNotOptimize(logic.CheckSequenceRedAndBlack(collection));
  }
  PerCheck(state, 1);
}
BENCHMARK(BM_CheckSequenceRedAndBlack13);

void BM_CanMoveActionAll110(benchmark::State& state) {
  const SOLDeck deck = MidGameBoard();
  for (auto _ : state) {
    int legal = 0;
    for (int a = 0; a < SOLUtils::kActionCount; ++a) legal += deck.CanMoveAction(a);
    benchmark::DoNotOptimize(legal);
  }
  PerCheck(state, SOLUtils::kActionCount);
}
BENCHMARK(BM_CanMoveActionAll110);

// The same checks through the list-returning CanMove, for comparison.
void BM_CanMoveListAll110(benchmark::State& state) {
  const SOLDeck deck = MidGameBoard();
  for (auto _ : state) {
    std::size_t carried = 0;
    for (int a = 0; a < SOLUtils::kActionCount; ++a) {
      const auto [from, to] = SOLUtils::GetAction(a);
      // Adding up the list sizes gives each returned list a use, so the calls cannot be dropped.
      carried += deck.CanMove(from, to).size();
    }
    benchmark::DoNotOptimize(carried);
  }
  PerCheck(state, SOLUtils::kActionCount);
}
BENCHMARK(BM_CanMoveListAll110);

}  // namespace
