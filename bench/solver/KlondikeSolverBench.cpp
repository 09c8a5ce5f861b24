// Solved Klondike deals per second on one core, with the generation budget and with a
// budget of about one second per deal; the last rows allow tableau moves of part of a run,
// which the library refuses, to show what the whole-run rule costs.
#include <benchmark/benchmark.h>

#include "tools/dealgen/DealShuffler.h"
#include "solver/klondike/KlondikeSolver.h"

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

}  // namespace

BENCHMARK_MAIN();
