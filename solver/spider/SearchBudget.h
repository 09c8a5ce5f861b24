#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>

namespace dealgen {

// What one solve may spend: positions generated (deterministic) and wall-clock seconds.
class SearchBudget {
 public:
  SearchBudget(double seconds, std::uint64_t positions);

  // Books `positions` more generated positions; false once either limit is reached.
  bool spend(std::uint64_t positions);
  bool exhausted() const { return exhausted_; }
  std::uint64_t spent() const { return spent_; }
  double elapsedSeconds() const;
  // A flag another thread may set to end the search at the next booking, as if out of budget.
  void setCancel(const std::atomic<bool>* cancel) { cancel_ = cancel; }

 private:
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point deadline_;
  std::uint64_t limit_;
  std::uint64_t spent_ = 0;
  bool exhausted_ = false;
  const std::atomic<bool>* cancel_ = nullptr;
};

}  // namespace dealgen
