#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "tools/dealgen/DealSolver.h"
#include "tools/dealgen/LibraryRecord.h"
#include "tools/dealgen/RuleSet.h"
#include "tools/dealgen/RunSummary.h"

namespace dealgen {

struct GenerateOptions {
  RuleSet rules = RuleSet::KlondikeDrawOne;
  int files = kLibraryFiles;
  int perFile = kDealsPerFile;
  std::uint64_t seed = 0;
  int jobs = 1;
  std::string outDir;        // the streaming-assets folder; empty: write nothing
  int benchDeals = 0;        // > 0: try exactly this many deals and write nothing
  SolveBudget budget;
};

// Solves deal 0, 1, 2 ... of the seed on `jobs` threads and keeps the first solved ones in
// deal order, so the same options give the same files however the threads are scheduled.
class LibraryGenerator {
 public:
  explicit LibraryGenerator(GenerateOptions options);
  // Runs, writes the files (unless benchmarking) and prints the summary; false on failure.
  bool run();
  const RunSummary& summary() const { return summary_; }
  const std::vector<LibraryRecord>& records() const { return records_; }

 private:
  void work();
  void accept(std::uint64_t number, SolveOutcome outcome);
  bool finished() const;
  bool writeFiles() const;
  int target() const { return options_.files * options_.perFile; }

  GenerateOptions options_;
  std::mutex mutex_;
  std::uint64_t next_ = 0;    // next deal number to hand out
  std::uint64_t prefix_ = 0;  // deals 0 .. prefix_-1 are decided
  std::map<std::uint64_t, SolveOutcome> pending_;
  std::set<std::vector<std::uint8_t>> dealsSeen_;
  std::vector<LibraryRecord> records_;
  RunSummary summary_;
  class ProgressBar* progress_ = nullptr;
};

}  // namespace dealgen
