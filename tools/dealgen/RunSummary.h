#pragma once
#include <cstdio>
#include <vector>

#include "tools/dealgen/DealSolver.h"
#include "tools/dealgen/RuleSet.h"

namespace dealgen {

// Counts of a generation or benchmark run and the figures printed at its end.
class RunSummary {
 public:
  void add(const SolveOutcome& outcome);
  int tried() const { return tried_; }
  int solved() const { return solved_; }
  double solveRate() const { return tried_ ? static_cast<double>(solved_) / tried_ : 0; }
  double meanSteps() const;
  int medianSteps() const;
  int maxSteps() const;
  // Solved deals per second of solver time, i.e. per busy core.
  double solvedPerCoreSecond() const { return busySeconds_ > 0 ? solved_ / busySeconds_ : 0; }
  void print(std::FILE* out, RuleSet rules, double wallSeconds, int jobs) const;

 private:
  int tried_ = 0;
  int solved_ = 0;
  int proven_ = 0;
  int rejected_ = 0;
  int tooLong_ = 0;
  double busySeconds_ = 0;
  std::int64_t expansions_ = 0;
  long firstSteps_ = 0;
  std::vector<int> steps_;
};

}  // namespace dealgen
