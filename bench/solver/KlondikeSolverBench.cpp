// Solved Klondike deals per second on one core, with the generation budget and with a
// budget of about one second per deal; the last rows allow tableau moves of part of a run,
// which the library refuses, to show what the whole-run rule costs. Also the stuck-card test
// alone, on boards along random play.
#include <benchmark/benchmark.h>

#include <random>
#include <utility>
#include <vector>

#include "tools/dealgen/DealShuffler.h"
#include "solver/klondike/KlondikeRules.h"
#include "solver/klondike/KlondikeSolver.h"
#include "solver/klondike/KlondikeStuckCards.h"

namespace {

using namespace dealgen;

void solveDeals(benchmark::State& state) {
  const int draw = static_cast<int>(state.range(0));
  KlondikeSolverOptions options;
  options.maxExpansions = state.range(1);
  options.shorteningExpansions = state.range(2);
  options.partialRuns = state.range(3) != 0;
  KlondikeSolver solver(options);
  DealShuffler shuffler(20240101);
  std::uint64_t number = 0;
  std::int64_t solved = 0, steps = 0;
  for (auto _ : state) {
    KlondikeSolveResult result = solver.solve(makeKlondikeDeal(shuffler.deal(number++, 52), draw));
    if (result.solved) {
      ++solved;
      steps += result.steps;
    }
  }
  state.counters["solved_per_s"] = benchmark::Counter(static_cast<double>(solved), benchmark::Counter::kIsRate);
  state.counters["solve_rate"] = static_cast<double>(solved) / static_cast<double>(number);
  state.counters["mean_steps"] = solved ? static_cast<double>(steps) / static_cast<double>(solved) : 0;
}

BENCHMARK(solveDeals)
    ->ArgNames({"draw", "expansions", "shortening", "partial"})
    ->Args({1, 150000, 30000, 0})
    ->Args({3, 150000, 30000, 0})
    ->Args({1, 800000, 100000, 0})
    ->Args({3, 800000, 100000, 0})
    ->Args({1, 800000, 100000, 1})
    ->Args({3, 800000, 100000, 1})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

// Boards along random play of 40 deals, up to 100 moves each.
std::vector<std::pair<KlondikeDeal, std::vector<KlondikeState>>> randomBoards(int draw) {
  std::vector<std::pair<KlondikeDeal, std::vector<KlondikeState>>> out;
  std::mt19937 random(7);
  for (std::uint64_t number = 0; number < 40; ++number) {
    KlondikeRules rules(makeKlondikeDeal(DealShuffler(20240101).deal(number, 52), draw));
    std::vector<KlondikeState> boards{initialState(rules.deal())};
    for (int step = 0; step < 100; ++step) {
      MoveList moves;
      const int n = rules.generate(boards.back(), moves);
      if (n == 0) break;
      boards.push_back(boards.back());
      rules.apply(boards.back(), moves[static_cast<int>(random() % static_cast<unsigned>(n))]);
    }
    out.emplace_back(rules.deal(), std::move(boards));
  }
  return out;
}

void stuckCardTest(benchmark::State& state) {
  const auto deals = randomBoards(static_cast<int>(state.range(0)));
  std::int64_t boards = 0, stuck = 0;
  for (auto _ : state)
    for (const auto& [deal, states] : deals)
      for (const KlondikeState& s : states) {
        stuck += hasStuckCards(s, deal, false);
        ++boards;
      }
  state.counters["boards_per_s"] = benchmark::Counter(static_cast<double>(boards), benchmark::Counter::kIsRate);
  state.counters["stuck_share"] = static_cast<double>(stuck) / static_cast<double>(boards);
}

BENCHMARK(stuckCardTest)->ArgNames({"draw"})->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
