#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace VOK::SPIDER {

// The kinds of score event; Total changes nothing.
enum class SPITypeScore : std::int32_t { PlayingToComplete = 0, Flip = 1, Time = 2, Undo = 3, Hint = 4, Total = 5 };

// The five score counters of the Spider game in play, stored as compact JSON in this order.
struct SPIScore {
  std::int32_t playingToComplete = 0;
  std::int32_t flip = 0;
  std::int32_t time = 0;
  std::int32_t undo = 0;
  std::int32_t hint = 0;

  std::int32_t GetTotal() const { return playingToComplete + flip + time + undo + hint; }
  void Clear() { *this = SPIScore(); }
  bool operator==(const SPIScore&) const = default;

  std::string ToJson() const;
  static std::optional<SPIScore> FromJson(const std::string& text);
};

}  // namespace VOK::SPIDER
