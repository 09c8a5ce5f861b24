#pragma once
#include <chrono>

namespace eng {

// Whether any network interface other than loopback is up with an address. The answer is
// cached for a short while, since callers ask once per frame.
class NetworkReachability {
 public:
  bool anyInterfaceUp() const;

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::seconds kCacheFor{2};

  mutable bool cached_ = false;
  mutable bool up_ = false;
  mutable Clock::time_point checkedAt_{};
};

}  // namespace eng
