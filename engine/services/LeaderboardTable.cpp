/*
 * Holds one best score per player in a map and works out order and ranks anew for each top() call.
 * The JSON text carries only names and scores, so ranks and the local-player mark are never
 * stored.
 */
#include "engine/services/LeaderboardTable.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace eng {

bool LeaderboardTable::submit(const std::string& player, std::int64_t score) {
  const auto found = best_.find(player);
  // An equal score is refused too, so callers can skip saving when nothing changed.
  if (found != best_.end() && found->second >= score) return false;
  best_[player] = score;
  return true;
}

std::optional<std::int64_t> LeaderboardTable::best(const std::string& player) const {
  const auto found = best_.find(player);
  if (found == best_.end()) return std::nullopt;
  return found->second;
}

std::vector<LeaderboardEntry> LeaderboardTable::top(std::size_t limit, const std::string& localPlayer) const {
  std::vector<LeaderboardEntry> entries;
  for (const auto& [name, score] : best_) entries.push_back({0, name, score, name == localPlayer});
  // The map is ordered by name, so a stable sort by score keeps equal scores in name order.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  // The rank is the position plus one unless tied with the entry before: scores 90, 80, 80, 70 get
  // 1, 2, 2, 4.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const bool tied = i > 0 && entries[i].score == entries[i - 1].score;
    entries[i].rank = tied ? entries[i - 1].rank : static_cast<int>(i) + 1;
  }
  if (entries.size() > limit) entries.resize(limit);
  return entries;
}

std::string LeaderboardTable::toText() const { return nlohmann::json(best_).dump(); }

std::optional<LeaderboardTable> LeaderboardTable::fromText(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends in null.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return std::nullopt;
  LeaderboardTable table;
  for (const auto& [name, score] : json.items()) {
    // One score that is not an integer rejects the whole table rather than loading part of it.
    if (!score.is_number_integer()) return std::nullopt;
    table.best_[name] = score.get<std::int64_t>();
  }
  return table;
}

}  // namespace eng
