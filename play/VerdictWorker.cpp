#include "play/VerdictWorker.h"

namespace VOK::PLAY {

VerdictWorker::VerdictWorker() : _thread([this] { _Run(); }) {}

VerdictWorker::~VerdictWorker() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
    _pending.reset();
    _cancel = true;
  }
  _wake.notify_all();
  _thread.join();
}

std::uint64_t VerdictWorker::Ask(Question question) {
  std::uint64_t ticket;
  {
    std::lock_guard lock(_mutex);
    ticket = ++_asked;
    _pending = std::move(question);
    _answer.reset();
    // Under the lock, so that it cannot fall on the question that replaces the running one.
    _cancel = true;
  }
  _wake.notify_all();
  return ticket;
}

void VerdictWorker::Forget() {
  std::lock_guard lock(_mutex);
  _answered = ++_asked;
  _pending.reset();
  _answer.reset();
  _cancel = true;
}

std::optional<VerdictWorker::Answer> VerdictWorker::TakeAnswer() {
  std::lock_guard lock(_mutex);
  std::optional<Answer> answer;
  answer.swap(_answer);
  return answer;
}

bool VerdictWorker::Busy() const {
  std::lock_guard lock(_mutex);
  return _answered != _asked && !_answer;
}

void VerdictWorker::_Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _stop || _pending.has_value(); });
    if (_stop) return;
    Question question = std::move(*_pending);
    _pending.reset();
    const std::uint64_t ticket = _asked;
    _cancel = false;
    lock.unlock();
    Verdict verdict = question(_cancel);
    lock.lock();
    // Kept only when nothing was asked meanwhile: a replaced question's answer is stale.
    if (ticket == _asked) {
      _answered = ticket;
      _answer = Answer{ticket, std::move(verdict)};
    }
  }
}

}  // namespace VOK::PLAY
