#include <benchmark/benchmark.h>

#include <vector>

#include "solver/spider/SpiderBoard.h"
#include "tools/dealgen/DealShuffler.h"
#include "solver/spider/SpiderSolver.h"

namespace {

// Solves one fresh seeded deal per iteration: deals per second on one core, with the solve rate
// and the mean solution length as counters.
template <class Solve>
void solveDeals(benchmark::State& state, Solve solve) {
  const dealgen::DealShuffler shuffler(5000);
  std::uint64_t number = 0;
  double solved = 0;
  double steps = 0;
  double positions = 0;
  for (auto _ : state) {
    const auto report = solve(shuffler.deal(number++, 104));
    positions += static_cast<double>(report.positions);
    if (!report.solution) continue;
    solved += 1;
    steps += static_cast<double>(report.solution->actions.size());
  }
  const double deals = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.counters["solved_pct"] = 100 * solved / deals;
  state.counters["steps_mean"] = solved > 0 ? steps / solved : 0;
  state.counters["positions_per_s"] = benchmark::Counter(positions, benchmark::Counter::kIsRate);
}

// The one-suit default budget.
void BM_SolveOneSuitDeal(benchmark::State& state) {
  solveDeals(state, [](const std::vector<std::uint8_t>& deal) { return dealgen::solveSpiderOneSuitReport(deal, {}); });
}
BENCHMARK(BM_SolveOneSuitDeal)->Unit(benchmark::kMillisecond)->Iterations(100);

// Two and four suits (the argument) with the library's position budgets and no clock.
void BM_SolveSuitedDeal(benchmark::State& state) {
  const int suits = static_cast<int>(state.range(0));
  dealgen::SpiderSolveLimits limits;
  limits.seconds = 1e9;
  limits.positions = suits == 2 ? dealgen::kSpiderTwoSuitPositions : dealgen::kSpiderFourSuitPositions;
  limits.weights = dealgen::spiderWeightsFor(suits);
  solveDeals(state, [&](const std::vector<std::uint8_t>& deal) { return dealgen::solveSpiderReport(deal, suits, limits); });
}
BENCHMARK(BM_SolveSuitedDeal)->Arg(2)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveSuitedDeal)->Arg(4)->Iterations(30)->Unit(benchmark::kMillisecond);

// Move generation and one applied move per generated move: the search's inner loop.
void BM_ExpandPosition(benchmark::State& state) {
  dealgen::SpiderBoard board(dealgen::DealShuffler(5000).deal(77, 104));
  board.apply(dealgen::SpiderMove::dealRow());
  std::vector<dealgen::SpiderMove> moves;
  std::uint64_t generated = 0;
  for (auto _ : state) {
    board.legalMoves(moves);
    for (const auto& move : moves) {
      dealgen::SpiderBoard next = board;
      next.apply(move);
      benchmark::DoNotOptimize(next.hash());
    }
    generated += moves.size();
  }
  state.counters["positions_per_s"] = benchmark::Counter(static_cast<double>(generated), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExpandPosition);

}  // namespace

BENCHMARK_MAIN();
