#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace VOK::PLAY {

// Whether a position can still be won: with a winning line, proven lost (the whole reachable
// space searched), or not known within the question's budget.
enum class Winnable { Yes, Lost, Unknown };

struct Verdict {
  Verdict() = default;
  Verdict(Winnable state_, std::vector<std::uint8_t> line_ = {}, std::vector<std::uint16_t> oneCardSteps_ = {})
      : state(state_), line(std::move(line_)), oneCardSteps(std::move(oneCardSteps_)) {}

  Winnable state = Winnable::Unknown;
  std::vector<std::uint8_t> line;  // the game's actions of a winning line (Yes only)
  // Spider: the steps of the line whose move into an empty column carries only its top card.
  std::vector<std::uint16_t> oneCardSteps;
};

// Decides positions on a thread of its own, one question at a time. A new question cancels the
// running one at once (its cancel flag is raised) and the answer of a replaced question is
// dropped, so the screen only ever sees the verdict of the position it asked about last. The
// frame loop never waits: Ask and TakeAnswer hold the lock only to swap a few fields.
class VerdictWorker {
 public:
  // A question: decides one position, giving up soon after cancel is set.
  using Question = std::function<Verdict(const std::atomic<bool>& cancel)>;

  VerdictWorker();
  ~VerdictWorker();
  VerdictWorker(const VerdictWorker&) = delete;
  VerdictWorker& operator=(const VerdictWorker&) = delete;

  // Replaces whatever is asked or running; returns the ticket its answer will carry.
  std::uint64_t Ask(Question question);
  // Cancels the running question and drops any answer not yet taken.
  void Forget();
  // The answer of the last question once it is ready (taken once); none otherwise.
  struct Answer {
    std::uint64_t ticket = 0;
    Verdict verdict;
  };
  std::optional<Answer> TakeAnswer();
  // True while the last question has no answer yet.
  bool Busy() const;

 private:
  void _Run();

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::optional<Question> _pending;
  std::uint64_t _asked = 0;       // ticket of the newest question
  std::uint64_t _answered = 0;    // ticket of the newest answer kept
  std::optional<Answer> _answer;
  std::atomic<bool> _cancel{false};
  bool _stop = false;
  std::thread _thread;
};

}  // namespace VOK::PLAY
