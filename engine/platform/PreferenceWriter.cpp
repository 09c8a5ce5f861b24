/*
 * Merges submitted batches into one queue that a single thread drains. The mutex guards the queue,
 * flags and counters but is released during a commit, so submitters don't wait for storage. wake_
 * rouses the thread, settled_ those in waitIdle().
 */
#include "engine/platform/PreferenceWriter.h"

namespace eng {

PreferenceWriter::PreferenceWriter(Commit commit, std::chrono::milliseconds retryDelay)
    : commit_(std::move(commit)), retryDelay_(retryDelay), thread_([this] { run(); }) {}

PreferenceWriter::~PreferenceWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void PreferenceWriter::submit(const Values& batch) {
  if (batch.empty()) return;
  {
    std::lock_guard lock(mutex_);
    queued_.mergeFrom(batch);
    ++submitted_;
  }
  wake_.notify_one();
}

bool PreferenceWriter::waitIdle() {
  std::unique_lock lock(mutex_);
  // Say submit 3 arrives while a commit carrying 2 runs and fails: attempted_ is 2, submitted_ 3,
  // so the wait goes on until a commit carrying 3 ends.
  settled_.wait(lock, [this] { return idle() || (failed_ && !writing_ && attempted_ == submitted_); });
  return idle();
}

bool PreferenceWriter::failing() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

int PreferenceWriter::commitCount() const {
  std::lock_guard lock(mutex_);
  return commits_;
}

void PreferenceWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A new submit or the destructor cuts this delay short.
    if (failed_ && !stopping_) wake_.wait_for(lock, retryDelay_);
    wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (queued_.empty()) return;  // stopping, nothing left
    Values batch = std::move(queued_);
    queued_ = Values{};
    const std::uint64_t carried = submitted_;
    writing_ = true;
    lock.unlock();
    const bool ok = commit_(batch);
    lock.lock();
    writing_ = false;
    attempted_ = carried;
    ++commits_;
    failed_ = !ok;
    if (!ok) {
      batch.mergeFrom(queued_);  // newer values win over the failed ones
      queued_ = std::move(batch);
      if (stopping_) return;  // one attempt at the end; the log has said why
    }
    settled_.notify_all();
  }
}

}  // namespace eng
