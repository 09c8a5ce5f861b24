// Verdicts of the Klondike position solver over a run of seeded deals, on several threads,
// optionally checked against the plain search. One line per deal, then a summary.
// Usage: solver_klondike_survey draw seed first count expansions [threads=4] [plainBoards=0]
//        [wholeRuns=1] [dealList]   (dealList: a file of deal numbers to solve instead)
// PROOF_SHARE in the environment sets the part of the budget kept for the loss proof.
// Each deal's thread CPU time is summed in the summary, so the figures hold on a loaded machine.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "bench/ThreadClock.h"
#include "solver/klondike/KlondikePlainSearch.h"
#include "solver/klondike/KlondikePositionSolver.h"
#include "tools/dealgen/DealShuffler.h"

namespace {

using namespace dealgen;

// One slot per deal. The thread that claims the index fills it, and main reads it after the join.
// The field plain stays Unknown unless the plain search runs, which keeps the deal out of the
// comparison of the two solvers.
struct Row {
  std::uint64_t deal = 0;
  KlondikeVerdict verdict = KlondikeVerdict::Unknown;
  KlondikeVerdict plain = KlondikeVerdict::Unknown;
  int steps = 0;
  bool shortest = false;
  std::int64_t expansions = 0;
  double seconds = 0;  // thread CPU time of the solver on the deal
  KlondikeSpend spend{};
};

// The work of each search phase summed over a group of deals, and how many each phase decided.
struct PhaseTotals {
  // Filled once per deal through add, then printed as averages, so groups of different size can be
  // compared.
  int deals = 0;
  KlondikeSpend sum;
  // One slot more than there are phases: index kPhases counts the deals that no phase decided,
  // which print shows last.
  int decided[KlondikeSpend::kPhases + 1] = {};
  void add(const KlondikeSpend& s) {
    ++deals;
    for (int p = 0; p < KlondikeSpend::kPhases; ++p) {
      sum.expansions[p] += s.expansions[p];
      sum.seconds[p] += s.seconds[p];
    }
    // Relies on decidedBy lying between 0 and kPhases inclusive, as it is used as an index
    // unchecked.
    ++decided[s.decidedBy];
  }
  void print(const char* group) const {
    // Matched to the phases by position, so a new or reordered phase in KlondikeSpend needs the
    // same change here.
    static const char* const kNames[] = {"beams", "greedy", "proof", "shortening"};
    std::printf("# %s (%d):", group, deals);
    // Expansions and seconds are divided by the number of deals, with 0 printed for an empty
    // group; the decided figures are plain totals.
    for (int p = 0; p < KlondikeSpend::kPhases; ++p)
      std::printf(" %s %.0f exp %.3f s decided %d;", kNames[p], deals ? sum.expansions[p] / double(deals) : 0,
                  deals ? sum.seconds[p] / deals : 0, decided[p]);
    std::printf(" none or before any search %d (per deal)\n", decided[KlondikeSpend::kPhases]);
  }
};

const char* name(KlondikeVerdict v) {
  return v == KlondikeVerdict::Solved ? "solved" : v == KlondikeVerdict::Lost ? "lost" : "unknown";
}

}  // namespace

int main(int argc, char** argv) {
  // Five arguments are required even when a deal list replaces first and count. Exit code 2 marks
  // wrong usage, as 1 is kept for a disagreement between the solvers.
  if (argc < 6) {
    std::fprintf(stderr, "usage: %s draw seed first count expansions [threads] [plainBoards] [wholeRuns] [dealList]\n", argv[0]);
    return 2;
  }
  const int draw = std::atoi(argv[1]);
  const std::uint64_t seed = std::strtoull(argv[2], nullptr, 10);
  const std::uint64_t first = std::strtoull(argv[3], nullptr, 10);
  const int count = std::atoi(argv[4]);
  KlondikeLimits limits;
  limits.expansions = std::atoll(argv[5]);
  const int threads = argc > 6 ? std::atoi(argv[6]) : 4;
  const std::int64_t plainBoards = argc > 7 ? std::atoll(argv[7]) : 0;
  limits.wholeRunsOnly = argc > 8 ? std::atoi(argv[8]) != 0 : true;
  // The step limit is set here only under the whole-run rule; with partial runs the default of
  // KlondikeLimits stands.
  if (limits.wholeRunsOnly) limits.maxSteps = 255;
  // Without the variable the default share stays. Text that is not a number is read by atof as 0.
  if (const char* share = std::getenv("PROOF_SHARE")) limits.proofShare = std::atof(share);
  std::vector<Row> rows;
  if (argc > 9) {
    std::ifstream list(argv[9]);
    // Reading ends at the first token that is not a number. Only the deal number is given; the
    // other fields of the row take their defaults. The numbers are still dealt from the seed
    // argument.
    for (std::uint64_t d; list >> d;) rows.push_back({d});
  } else {
    for (int i = 0; i < count; ++i) rows.push_back({first + static_cast<std::uint64_t>(i)});
  }
  DealShuffler shuffler(seed);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic increment hands each index to exactly one thread, so rows need no lock as long as
    // the vector is not resized while threads run. With 3 rows and 4 threads, indices 0, 1 and 2
    // are worked on and every later claim, from 3 up, ends its thread's loop.
    for (std::size_t i; (i = next++) < rows.size();) {
      Row& r = rows[i];
      const KlondikeDeal deal = makeKlondikeDeal(shuffler.deal(r.deal, 52), draw);
      const KlondikePosition position = positionOf(deal, initialState(deal));
      // The clock counts the CPU time of the calling thread, so both readings must be taken on
      // this thread. Dealing and the plain search stay outside the measured span.
      const double start = ThreadMilliseconds();
      KlondikeAnswer a = solveKlondikePosition(position, limits);
      r.seconds = (ThreadMilliseconds() - start) / 1e3;
      r.verdict = a.verdict;
      r.steps = a.steps;
      r.shortest = a.shortestProven;
      r.expansions = a.expansions;
      r.spend = a.spend;
      // Gets the same whole-run setting as the main solver; under different move rules the two
      // verdicts could not be compared.
      if (plainBoards > 0) r.plain = KlondikePlainSearch(limits.wholeRunsOnly).solve(position, plainBoards);
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(work);
  // The rows may be read only after every worker has ended.
  for (auto& t : pool) t.join();

  int solved = 0, lost = 0, unknown = 0, bothDecided = 0, disagree = 0, shortest = 0;
  double seconds = 0, fullSeconds = 0;  // fullSeconds: on the deals that spent the whole budget
  std::int64_t expansions = 0, fullExpansions = 0;
  int full = 0;
  std::vector<int> steps;
  std::vector<double> cpu;
  PhaseTotals byVerdict[3];
  for (const Row& r : rows) {
    // The verdict's numeric value picks the group, and the printing loop at the end casts the
    // index back, so the enum must keep exactly the values 0 to 2.
    byVerdict[static_cast<int>(r.verdict)].add(r.spend);
    std::printf("%llu %s %d %lld%s%s\n", static_cast<unsigned long long>(r.deal), name(r.verdict), r.steps,
                static_cast<long long>(r.expansions), plainBoards > 0 ? " plain=" : "", plainBoards > 0 ? name(r.plain) : "");
    solved += r.verdict == KlondikeVerdict::Solved;
    lost += r.verdict == KlondikeVerdict::Lost;
    unknown += r.verdict == KlondikeVerdict::Unknown;
    seconds += r.seconds;
    expansions += r.expansions;
    cpu.push_back(r.seconds);
    // Deals that used up the budget are also totalled apart, as their cost shows the search speed
    // without the quick deals mixed in.
    if (r.expansions >= limits.expansions) {
      ++full;
      fullSeconds += r.seconds;
      fullExpansions += r.expansions;
    }
    if (r.verdict == KlondikeVerdict::Solved) steps.push_back(r.steps);
    shortest += r.shortest;
    // An Unknown on either side is no contradiction, so only deals decided by both count. With the
    // plain search off, every plain verdict is Unknown and both counters stay 0.
    if (r.verdict != KlondikeVerdict::Unknown && r.plain != KlondikeVerdict::Unknown) {
      ++bothDecided;
      disagree += r.verdict != r.plain;
    }
  }
  std::sort(steps.begin(), steps.end());
  std::sort(cpu.begin(), cpu.end());
  double mean = 0;
  for (int s : steps) mean += s;
  const double n = static_cast<double>(rows.size());
  std::printf("# draw %d seed %llu deals %zu budget %lld: solved %d (%.1f %%) lost %d (%.1f %%) unknown %d (%.1f %%)\n", draw,
              static_cast<unsigned long long>(seed), rows.size(), static_cast<long long>(limits.expansions), solved,
              100 * solved / n, lost, 100 * lost / n, unknown, 100 * unknown / n);
  // Rates divide by CPU seconds summed over the threads, so they are per core whatever the thread
  // count: 150 solved in 60 CPU seconds gives 2.50. The median is the upper middle of an even
  // count, such as the third of four values.
  std::printf("# steps mean %.1f median %d; %.2f solved deals per second per core; %.0f expansions per deal, %.0f per second\n",
              steps.empty() ? 0 : mean / static_cast<double>(steps.size()), steps.empty() ? 0 : steps[steps.size() / 2],
              solved / seconds, static_cast<double>(expansions) / n, static_cast<double>(expansions) / seconds);
  std::printf("# thread CPU: %.1f s in all, median %.4f s, slowest %.2f s per deal\n", seconds,
              cpu.empty() ? 0 : cpu[cpu.size() / 2], cpu.empty() ? 0 : cpu.back());
  std::printf("# %d deals spent the whole budget: %.3f CPU s each on average, %.0f expansions per CPU second\n", full,
              full ? fullSeconds / full : 0, fullSeconds > 0 ? static_cast<double>(fullExpansions) / fullSeconds : 0);
  std::printf("# %d lines shown to be the shortest under the rules\n", shortest);
  for (int v = 0; v < 3; ++v) byVerdict[v].print(name(static_cast<KlondikeVerdict>(v)));
  if (plainBoards > 0) std::printf("# plain search: %d decided by both, %d disagree\n", bothDecided, disagree);
  // The exit code reports only disagreement; unknown or lost deals do not make the run fail.
  return disagree == 0 ? 0 : 1;
}
