#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A list of handlers called synchronously in the order of subscription. Handlers are added
// either as a member function of an object (removed again by the same pair) or as a callable
// (removed by the id that add() returned). Removing a handler that is not subscribed does
// nothing. A raise calls the handlers subscribed when it began.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using HandlerId = std::uint64_t;

  HandlerId add(Handler handler) {
    const HandlerId id = ++lastId_;
    entries_.push_back(Entry{id, Key{}, std::move(handler)});
    return id;
  }

  void remove(HandlerId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->id == id) {
        entries_.erase(it);
        return;
      }
    }
  }

  template <class T>
  void subscribe(T* target, void (T::*method)(Args...)) {
    entries_.push_back(Entry{++lastId_, keyOf(target, method),
                             [target, method](Args... args) { (target->*method)(args...); }});
  }

  // Removes the most recent subscription of this pair, as a delegate list does.
  template <class T>
  void unsubscribe(T* target, void (T::*method)(Args...)) {
    const Key key = keyOf(target, method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  void raise(Args... args) const {
    if (entries_.empty()) return;
    const std::vector<Entry> snapshot = entries_;
    for (const auto& entry : snapshot) entry.handler(args...);
  }
  void operator()(Args... args) const { raise(args...); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }

 private:
  struct Key {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    HandlerId id;
    Key key;
    Handler handler;
  };

  template <class T, class M>
  static Key keyOf(T* target, M method) {
    static_assert(sizeof(M) <= 2 * sizeof(void*), "member pointer too large");
    Key key;
    key.target = target;
    std::memcpy(key.method.data(), &method, sizeof(M));
    return key;
  }

  std::vector<Entry> entries_;
  HandlerId lastId_ = 0;
};

}  // namespace eng
