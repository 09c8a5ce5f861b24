// Solves the first deals of the one-suit library's generator seed and prints the solve rate
// and the solution lengths. Usage: solver_spider_survey [deals=300] [threads=4] [seconds=1] [positions]
//   [segment kingBase down empty buried dealLeft]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <thread>
#include <vector>

#include "tools/dealgen/DealShuffler.h"
#include "tools/dealgen/RuleSet.h"
#include "solver/spider/SpiderSolver.h"

namespace {

// Holds the result of one deal. An unsolved deal keeps 0 steps, while seconds and positions still
// tell what the attempt cost. stepsFound is the length before shortening, steps the length of the
// returned solution.
struct Outcome {
  bool solved = false;
  int steps = 0;
  int stepsFound = 0;
  double seconds = 0;
  std::uint64_t positions = 0;
  int width = 0;
};

// The fallback applies only when the argument is absent; text that is not a number becomes 0.
int argInt(int argc, char** argv, int i, int fallback) { return i < argc ? std::atoi(argv[i]) : fallback; }

}  // namespace

int main(int argc, char** argv) {
  const int deals = argInt(argc, argv, 1, 300);
  const int threads = argInt(argc, argv, 2, 4);
  dealgen::SpiderSolveLimits limits;
  limits.seconds = argc > 3 ? std::atof(argv[3]) : 1.0;
  if (argc > 4) limits.positions = std::strtoull(argv[4], nullptr, 10);
  // The order must match the usage line, as weight k is read from argument 5 + k: argument 7 sets
  // down. A weight left out falls back to its own current value, so the tail can be omitted.
  int* weights[] = {&limits.weights.segment, &limits.weights.kingBase, &limits.weights.down,
                    &limits.weights.empty, &limits.weights.buried, &limits.weights.dealLeft};
  for (int k = 0; k < 6; ++k) *weights[k] = argInt(argc, argv, 5 + k, *weights[k]);

  const dealgen::RuleSetInfo& rules = dealgen::ruleSetInfo(dealgen::RuleSet::SpiderOneSuit);
  const dealgen::DealShuffler shuffler(rules.seed);
  // Sized before the threads start, so each worker writes to its own element and nothing moves.
  std::vector<Outcome> outcomes(static_cast<std::size_t>(deals));
  std::atomic<int> next{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      // Each fetch of next claims one deal number, so a thread held up by a hard deal does not
      // delay the rest.
      for (int i = next++; i < deals; i = next++) {
        const auto report = dealgen::solveSpiderOneSuitReport(shuffler.deal(static_cast<std::uint64_t>(i), rules.cards), limits);
        Outcome& o = outcomes[static_cast<std::size_t>(i)];
        o.solved = report.solution.has_value();
        // The solution may be dereferenced only when the deal was solved.
        o.steps = o.solved ? static_cast<int>(report.solution->actions.size()) : 0;
        o.stepsFound = report.stepsFound;
        o.seconds = report.seconds;
        o.positions = report.positions;
        o.width = report.beamWidth;
      }
    });
  }
  for (auto& th : pool) th.join();

  std::vector<int> steps;
  std::vector<int> found;
  double seconds = 0;
  double maxSeconds = 0;
  std::uint64_t positions = 0;
  for (const Outcome& o : outcomes) {
    // Time and positions cover every deal, including unsolved ones; the step lists below take
    // solved deals only.
    seconds += o.seconds;
    maxSeconds = std::max(maxSeconds, o.seconds);
    positions += o.positions;
    if (!o.solved) continue;
    steps.push_back(o.steps);
    found.push_back(o.stepsFound);
  }
  std::sort(steps.begin(), steps.end());
  // The 0.0 start value makes the sum a double; an integer start would truncate the mean.
  const double mean = steps.empty() ? 0 : std::accumulate(steps.begin(), steps.end(), 0.0) / steps.size();
  const double meanFound = found.empty() ? 0 : std::accumulate(found.begin(), found.end(), 0.0) / found.size();
  std::printf("deals %d solved %zu (%.1f %%)\n", deals, steps.size(), 100.0 * steps.size() / deals);
  if (!steps.empty()) {
    std::printf("steps mean %.1f median %d min %d max %d (before shortening: mean %.1f)\n", mean,
                steps[steps.size() / 2], steps.front(), steps.back(), meanFound);
  }
  std::printf("seconds per deal mean %.3f max %.3f; positions per deal mean %.0f\n", seconds / deals, maxSeconds,
              static_cast<double>(positions) / deals);
  std::vector<std::pair<int, int>> widths;
  for (const Outcome& o : outcomes) {
    if (!o.solved) continue;
    // Counts solved deals per beam width, adding a pair when a width first appears. Widths 8, 32,
    // 8 end as " 8:2 32:1" once sorted by width.
    auto at = std::find_if(widths.begin(), widths.end(), [&](const auto& w) { return w.first == o.width; });
    if (at == widths.end()) widths.emplace_back(o.width, 1); else ++at->second;
  }
  std::sort(widths.begin(), widths.end());
  std::printf("solved at beam width:");
  for (const auto& [width, count] : widths) std::printf(" %d:%d", width, count);
  std::printf("\n");
  // The index printed is the number given to the shuffler, so an unsolved deal can be dealt again
  // from the same seed.
  for (int i = 0; i < deals; ++i) {
    const Outcome& o = outcomes[static_cast<std::size_t>(i)];
    if (!o.solved) std::printf("unsolved deal %d (%.2f s, %llu positions)\n", i, o.seconds,
                               static_cast<unsigned long long>(o.positions));
  }
  return 0;
}
