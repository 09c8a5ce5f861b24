/*
 * Keeps one history entry per undo depth and matches it with answers that arrive later from the
 * worker. Observe either reuses a stored verdict or asks anew; the answer reaches the history only
 * through Poll, which files it under the current depth. The queries read just the history and the
 * deciding flag, and treat a position still open as Unknown.
 */
#include "play/WinnabilityTracker.h"

namespace VOK::PLAY {

void WinnabilityTracker::Observe(int depth, std::uint64_t fingerprint, VerdictWorker::Question question) {
  if (depth < 0) return;
  const auto at = static_cast<std::size_t>(depth);
  if (depth == _depth && at < _history.size() && _history[at].fingerprint == fingerprint) return;
  // Cuts off deeper entries or fills skipped depths with blank ones: going from depth 5 back to 3
  // leaves the four entries 0 to 3.
  _history.resize(at + 1);
  Entry& entry = _history[at];
  _depth = depth;
  if (entry.fingerprint == fingerprint && entry.verdict) {  // back at a position already judged
    _worker.Forget();
    _deciding = false;
    return;
  }
  entry = Entry{fingerprint, std::nullopt};
  _ticket = _worker.Ask(std::move(question));
  _deciding = true;
}

bool WinnabilityTracker::Poll() {
  auto answer = _worker.TakeAnswer();
  if (!answer || answer->ticket != _ticket || _depth < 0) return false;
  _history[static_cast<std::size_t>(_depth)].verdict = std::move(answer->verdict);
  _deciding = false;
  return true;
}

void WinnabilityTracker::Reset() {
  _worker.Forget();
  _history.clear();
  _depth = -1;
  _deciding = false;
}

Winnable WinnabilityTracker::Current() const {
  if (_depth < 0 || _deciding) return Winnable::Unknown;
  const auto& verdict = _history[static_cast<std::size_t>(_depth)].verdict;
  return verdict ? verdict->state : Winnable::Unknown;
}

const std::vector<std::uint8_t>* WinnabilityTracker::CurrentLine() const {
  if (Current() != Winnable::Yes) return nullptr;
  return &_history[static_cast<std::size_t>(_depth)].verdict->line;
}

const Verdict* WinnabilityTracker::CurrentWinning() const {
  if (Current() != Winnable::Yes) return nullptr;
  return &*_history[static_cast<std::size_t>(_depth)].verdict;
}

std::optional<int> WinnabilityTracker::LastWinnableDepth() const {
  if (Current() != Winnable::Lost) return std::nullopt;
  // Depths without a Yes are passed over: with Yes at 4, Unknown at 5 and Lost at 6 this gives 4,
  // and LostAtDepth gives 5.
  for (int d = _depth - 1; d >= 0; --d) {
    const auto& verdict = _history[static_cast<std::size_t>(d)].verdict;
    if (verdict && verdict->state == Winnable::Yes) return d;
  }
  return std::nullopt;
}

std::optional<int> WinnabilityTracker::LostAtDepth() const {
  if (auto last = LastWinnableDepth()) return *last + 1;
  return std::nullopt;
}

}  // namespace VOK::PLAY
