/*
 * Measures the two operations a Spider search repeats: testing which actions are legal, and
 * copying a board to make a move on the copy. Both benchmarks start from the same kind of mid-game
 * board, built outside the timed loop by playing seeded random moves on a real deck. The
 * controller is initialised before the deck is built.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

#include "spider/SPIController.h"
#include "spider/SPIDeck.h"
#include "spider/SPIUtils.h"

namespace {

using VOK::SPIDER::SPIController;
using VOK::SPIDER::SPIDeck;
using VOK::SPIDER::SPIType;
using VOK::SPIDER::SPIUtils;

// A one-suit deal of fixed seed after two stock deals and up to forty legal tableau moves.
SPIDeck MidGame() {
  SPIController::Instance().Initialize();
  std::vector<int> indices(104);
  std::iota(indices.begin(), indices.end(), 0);
  std::mt19937 rng(20240611);
  // The fixed seed repeats the deal within one standard library, but the standard does not fix how
  // std::shuffle uses the generator, so figures from different libraries may come from different
  // boards.
  std::shuffle(indices.begin(), indices.end(), rng);
  std::string deal;
  for (const int i : indices) {
    if (!deal.empty()) deal += ',';
    deal += std::to_string(i);
  }
  SPIDeck deck(SPIType::SPIOneSuit);
  deck.ResetFromClearString(deal, "", "", SPIType::SPIOneSuit);
  deck.Move(VOK::SPIDER::SPIPileName::Stock, VOK::SPIDER::SPIPileName::Stock);
  deck.Move(VOK::SPIDER::SPIPileName::Stock, VOK::SPIDER::SPIPileName::Stock);
  for (int moves = 0; moves < 40; ++moves) {
    std::vector<int> legal;
    // Stopping at kStockAction leaves stock deals out of the random play.
    for (int a = 0; a < SPIUtils::kStockAction; ++a) {
      const auto [from, to] = SPIUtils::GetAction(a);
      if (!deck.CanMove(from, to).empty()) legal.push_back(a);
    }
    if (legal.empty()) break;
    const auto [from, to] = SPIUtils::GetAction(legal[rng() % legal.size()]);
    deck.Move(from, to);
  }
  return deck;
}

// Every action of the table checked once per iteration.
void BM_CanMoveAllActions(benchmark::State& state) {
  const SPIDeck deck = MidGame();
  int legal = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counter reports the legal actions of one board and not a sum over
    // iterations.
    legal = 0;
    for (int a = 0; a < SPIUtils::kActionCount; ++a) {
      const auto [from, to] = SPIUtils::_DicMatch[a];
      const auto carried = deck.CanMove(from, to);
      benchmark::DoNotOptimize(carried.data());
      legal += !carried.empty();
    }
  }
  state.SetItemsProcessed(state.iterations() * SPIUtils::kActionCount);
  state.counters["legal"] = legal;
  // The rate is inverted into time per check: 1,000,000 checks in 0.05 s give 50 ns.
  state.counters["ns_per_check"] = benchmark::Counter(
      static_cast<double>(state.iterations() * SPIUtils::kActionCount),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CanMoveAllActions);

// Copy a board and make one legal move on the copy: the step of a search.
void BM_CopyAndMove(benchmark::State& state) {
  const SPIDeck deck = MidGame();
  // Takes the lowest-numbered legal action, once, so the search for it is not timed.
  int first = -1;
  for (int a = 0; a < SPIUtils::kActionCount && first < 0; ++a) {
    const auto [from, to] = SPIUtils::GetAction(a);
    if (!deck.CanMove(from, to).empty()) first = a;
  }
  const auto [from, to] = SPIUtils::GetAction(first);
  for (auto _ : state) {
    // A fresh copy each time keeps the move legal and the work equal; the copy is part of the
    // measured cost.
    SPIDeck copy = deck;
    benchmark::DoNotOptimize(copy.Move(from, to));
  }
}
BENCHMARK(BM_CopyAndMove);

}  // namespace
