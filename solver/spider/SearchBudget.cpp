/*
 * Meters a search: the clock starts at construction, and each booking adds to the count, then
 * tests it together with the deadline and the cancel flag.
 */
#include "solver/spider/SearchBudget.h"

namespace dealgen {

SearchBudget::SearchBudget(double seconds, std::uint64_t positions)
    : start_(std::chrono::steady_clock::now()),
      deadline_(start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(seconds))),
      limit_(positions) {}

bool SearchBudget::spend(std::uint64_t positions) {
  spent_ += positions;
  // Bookings may reach limit_ exactly; one position more exhausts the budget, and exhausted_ is
  // never reset.
  if (spent_ > limit_ || std::chrono::steady_clock::now() >= deadline_) exhausted_ = true;
  if (cancel_ && cancel_->load(std::memory_order_relaxed)) exhausted_ = true;
  return !exhausted_;
}

double SearchBudget::elapsedSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace dealgen
