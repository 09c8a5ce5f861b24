/*
 * Issues random tokens of 32 hex digits and remembers the latest 4096. The set answers lookups and
 * the queue holds the order of issue, so both must change together under the mutex.
 */
#include "tools/webservice/SessionTokens.h"

namespace webservice {

std::string SessionTokens::issue() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::lock_guard guard(mutex_);
  std::string token;
  // A repeated token would stand twice in the queue, and dropping the older one would make the
  // newer unknown.
  do {
    token.clear();
    for (int i = 0; i < 32; ++i) token.push_back(kDigits[random_() % 16]);
  } while (tokens_.count(token) != 0);
  tokens_.insert(token);
  order_.push_back(token);
  if (order_.size() > kKept) {
    tokens_.erase(order_.front());
    order_.pop_front();
  }
  return token;
}

bool SessionTokens::known(const std::string& token) const {
  std::lock_guard guard(mutex_);
  return tokens_.count(token) != 0;
}

void SessionTokens::forgetAll() {
  std::lock_guard guard(mutex_);
  tokens_.clear();
  order_.clear();
}

}  // namespace webservice
