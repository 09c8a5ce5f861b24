/*
 * Solves numbered deals on several threads and writes the solved ones to library files. Workers
 * take a number under mutex_, solve without the lock, then hand the outcome to accept under it
 * again. accept holds outcomes in pending_ until the lower numbers are in, so records_ grows in
 * deal order. run starts and joins the workers, prints the summary and, outside a benchmark, calls
 * writeFiles once enough records exist.
 */
#include "tools/dealgen/LibraryGenerator.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "solitaire/DealLibrary.h"
#include "solitaire/SOLController.h"
#include "tools/dealgen/DealShuffler.h"
#include "tools/dealgen/ProgressBar.h"

namespace dealgen {

LibraryGenerator::LibraryGenerator(GenerateOptions options) : options_(std::move(options)) {}

// Reads shared counters, so the threads call it with mutex_ held.
bool LibraryGenerator::finished() const {
  if (options_.benchDeals > 0) return prefix_ >= static_cast<std::uint64_t>(options_.benchDeals);
  return static_cast<int>(records_.size()) >= target();
}

// Takes outcomes in deal order only, so which deals make the library never depends on timing.
void LibraryGenerator::accept(std::uint64_t number, SolveOutcome outcome) {
  if (!outcome.rejected.empty())
    std::fprintf(stderr, "\ndeal %llu: the rules board refused the solution: %s\n",
                 static_cast<unsigned long long>(number), outcome.rejected.c_str());
  pending_.emplace(number, std::move(outcome));
  // If deal 5 arrives before deal 4 it waits; deal 4 then releases both. Testing finished() per
  // outcome stops at the target, so late results stay in pending_ and change neither records nor
  // summary.
  for (auto it = pending_.find(prefix_); it != pending_.end() && !finished(); it = pending_.find(prefix_)) {
    SolveOutcome& next = it->second;
    summary_.add(next);
    // A repeated deal counts as tried but is not kept. The insert copies the deal before the
    // record is moved from.
    if (next.record && dealsSeen_.insert(next.record->deal).second && options_.benchDeals == 0)
      records_.push_back(std::move(*next.record));
    pending_.erase(it);
    ++prefix_;
  }
  int done = options_.benchDeals > 0 ? static_cast<int>(prefix_) : static_cast<int>(records_.size());
  progress_->update(done, summary_.tried());
}

void LibraryGenerator::work() {
  DealSolver solver(options_.rules, options_.budget);
  DealShuffler shuffler(options_.seed);
  const int cards = ruleSetInfo(options_.rules).cards;
  for (;;) {
    std::uint64_t number;
    {
      std::lock_guard lock(mutex_);
      if (finished() || (options_.benchDeals > 0 && next_ >= static_cast<std::uint64_t>(options_.benchDeals))) return;
      number = next_++;
    }
    SolveOutcome outcome = solver.solve(shuffler.deal(number, cards));
    std::lock_guard lock(mutex_);
    accept(number, std::move(outcome));
  }
}

bool LibraryGenerator::writeFiles() const {
  const RuleSetInfo& info = ruleSetInfo(options_.rules);
  std::filesystem::path folder = std::filesystem::path(options_.outDir) / info.folder;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (int f = 0; f < options_.files; ++f) {
    std::vector<std::uint8_t> bytes;
    // Needs files * perFile records. With perFile 100, file 2 takes records 200 to 299.
    for (int i = f * options_.perFile; i < (f + 1) * options_.perFile; ++i)
      appendRecord(records_[static_cast<std::size_t>(i)], isSpider(options_.rules), bytes);
    std::string stored = VOK::SOLITAIRE::DealLibrary::StoredFileName(logicalFileName(options_.rules, f));
    if (stored.empty()) {
      std::fprintf(stderr, "dealgen: no file-name key in the settings, cannot name %s\n",
                   logicalFileName(options_.rules, f).c_str());
      return false;
    }
    std::ofstream out(folder / stored, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // One test covers a failed open as well as a failed write.
    if (!out) {
      std::fprintf(stderr, "dealgen: cannot write %s\n", (folder / stored).c_str());
      return false;
    }
    std::printf("%s -> %s (%zu bytes)\n", logicalFileName(options_.rules, f).c_str(), (folder / stored).c_str(),
                bytes.size());
  }
  return true;
}

bool LibraryGenerator::run() {
  VOK::SOLITAIRE::SOLController::Instance().Initialize();  // before any thread replays
  const bool bench = options_.benchDeals > 0;
  ProgressBar progress(ruleSetInfo(options_.rules).option, bench ? options_.benchDeals : target());
  // The bar lives in this stack frame; the joins below end its use by the workers before run
  // returns.
  progress_ = &progress;
  auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> threads;
  for (int j = 0; j < options_.jobs; ++j) threads.emplace_back([this] { work(); });
  // After the joins no worker is left, so records_ and summary_ are read without the lock.
  for (std::thread& t : threads) t.join();
  progress.finish();
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  summary_.print(stdout, options_.rules, wall, options_.jobs);
  if (bench || options_.outDir.empty()) return true;
  if (static_cast<int>(records_.size()) < target()) {
    std::fprintf(stderr, "dealgen: only %zu of %d deals solved\n", records_.size(), target());
    return false;
  }
  return writeFiles();
}

}  // namespace dealgen
