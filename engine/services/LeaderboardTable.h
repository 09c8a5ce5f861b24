#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/LeaderboardEntry.h"

namespace eng {

// One board's scores: each player's best. Stored as compact JSON text, {"player": score, ...}.
class LeaderboardTable {
 public:
  // Keeps the score when it beats the player's best (or is the player's first); true if kept.
  bool submit(const std::string& player, std::int64_t score);
  std::optional<std::int64_t> best(const std::string& player) const;
  // Best first; equal scores by name, sharing the rank of the first of them.
  std::vector<LeaderboardEntry> top(std::size_t limit, const std::string& localPlayer) const;

  std::string toText() const;
  // Null for text that is not such an object of integer scores.
  static std::optional<LeaderboardTable> fromText(const std::string& text);

 private:
  std::map<std::string, std::int64_t> best_;
};

}  // namespace eng
