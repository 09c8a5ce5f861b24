#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/platform/PreferenceStoreBase.h"

namespace eng {

// Commits preference batches on a thread of its own, so a save costs the game thread only a copy
// of the changed values. Batches that queue up while a commit runs are merged, the latest value
// of a key winning, and go out as one commit. A failed batch stays queued under any newer values
// and is retried with the next batch, or after retryDelay when none comes.
// submit(), waitIdle() and failing() may be called from any thread; the commit function runs on
// the writer thread only. The destructor commits what is queued, then ends the thread.
class PreferenceWriter {
 public:
  using Values = PreferenceStoreBase::Values;
  using Commit = std::function<bool(const Values&)>;

  explicit PreferenceWriter(Commit commit, std::chrono::milliseconds retryDelay = std::chrono::milliseconds(1000));
  ~PreferenceWriter();
  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;

  void submit(const Values& batch);
  // Blocks until everything submitted so far has been committed, or a commit carrying the latest
  // submit has failed; true when nothing is left to write.
  bool waitIdle();
  // The last commit failed and its values wait for the next attempt.
  bool failing() const;
  int commitCount() const;

 private:
  void run();
  bool idle() const { return queued_.empty() && !writing_; }

  Commit commit_;
  std::chrono::milliseconds retryDelay_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;
  Values queued_;
  bool writing_ = false;
  bool failed_ = false;
  bool stopping_ = false;
  int commits_ = 0;
  std::uint64_t submitted_ = 0;  // submits so far
  std::uint64_t attempted_ = 0;  // submits that a finished commit attempt carried
  std::thread thread_;  // last: it starts once every other member is ready
};

}  // namespace eng
