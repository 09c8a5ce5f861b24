#pragma once
#include <cstddef>
#include <deque>
#include <mutex>
#include <random>
#include <set>
#include <string>

namespace webservice {

// The session tokens the service has handed out (the most recent ones), shared by its threads.
class SessionTokens {
 public:
  static constexpr std::size_t kKept = 4096;

  std::string issue();
  bool known(const std::string& token) const;
  // Forgets every session, as a restart of the service would.
  void forgetAll();

 private:
  mutable std::mutex mutex_;
  std::set<std::string> tokens_;
  std::deque<std::string> order_;
  std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace webservice
