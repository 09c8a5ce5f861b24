/*
 * Keeps the running record of one rule set and turns it into JSON text and back. Start opens a
 * game, and Win, Lose or CloseWithoutResult ends it; the open flag they share keeps one game from
 * being counted twice. The averages and percentages are worked out from the stored totals on
 * request. Reading back checks each member's type and range, then the counts against each other,
 * and returns nothing with a reason on the first failure.
 */
#include "shell/RuleStatistics.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace VOK {

void RuleStatistics::Start() {
  if (_open) return;
  _open = true;
  ++_played;
}

// Negative times are raised to zero before they reach the best time or the total.
void RuleStatistics::Win(std::int64_t seconds, std::int32_t moves, std::int32_t score) {
  if (!_open) ++_played;
  _open = false;
  seconds = std::max<std::int64_t>(seconds, 0);
  // The bests read _won before it is incremented below: at zero wins the stored zeros are no
  // record, so the first win is taken as it is. With the increment first, a first win of 90
  // seconds would be compared with 0 and lose.
  _bestSeconds = _won ? std::min(_bestSeconds, seconds) : seconds;
  _fewestMoves = _won ? std::min(_fewestMoves, moves) : moves;
  _bestScore = _won ? std::max(_bestScore, score) : score;
  _totalWinSeconds += seconds;
  ++_won;
  _bestStreak = std::max(_bestStreak, ++_streak);
}

// Without an open game this does nothing, so a second call or a call after a win leaves the streak
// alone.
void RuleStatistics::Lose() {
  if (!_open) return;
  _open = false;
  _streak = 0;
}

void RuleStatistics::CloseWithoutResult() { _open = false; }

std::int32_t RuleStatistics::WinPercent() const {
  // Widened to 64 bits so that the product with 100 cannot overflow. Two wins in three games give
  // 200 / 3 = 66.
  return _played > 0 ? static_cast<std::int32_t>(std::int64_t{_won} * 100 / _played) : 0;
}

std::optional<std::int64_t> RuleStatistics::AverageWinSeconds() const {
  if (_won == 0) return std::nullopt;
  // Adding half the divisor rounds to nearest: 10 seconds over 4 wins give (10 + 2) / 4 = 3.
  return (_totalWinSeconds + _won / 2) / _won;
}

std::string RuleStatistics::ToJson() const {
  const nlohmann::ordered_json json = {
      {"played", _played},           {"won", _won},           {"streak", _streak},
      {"bestStreak", _bestStreak},   {"bestSeconds", _bestSeconds}, {"fewestMoves", _fewestMoves},
      {"bestScore", _bestScore},     {"totalWinSeconds", _totalWinSeconds}, {"open", _open},
  };
  return json.dump();
}

namespace {

template <class T>
bool Read(const nlohmann::json& json, const char* name, T& into, std::string& error) {
  const auto it = json.find(name);
  if (it == json.end()) {
    error = std::string("no \"") + name + "\"";
    return false;
  }
  if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) {
      error = std::string("\"") + name + "\" is not true or false";
      return false;
    }
    into = it->get<bool>();
  } else {
    // The upper limit is that of the member's own type, so the narrowing cast below cannot change
    // the value.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 ||
        it->get<std::int64_t>() > std::numeric_limits<T>::max()) {
      error = std::string("\"") + name + "\" is not a count";
      return false;
    }
    into = static_cast<T>(it->get<std::int64_t>());
  }
  return true;
}

}  // namespace

std::optional<RuleStatistics> RuleStatistics::FromJson(const std::string& text, std::string& error) {
  // With exceptions turned off, malformed text yields a discarded value instead of a throw.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  RuleStatistics s;
  // The chain stops at the first member that fails, so error names that one.
  if (!Read(json, "played", s._played, error) || !Read(json, "won", s._won, error) ||
      !Read(json, "streak", s._streak, error) || !Read(json, "bestStreak", s._bestStreak, error) ||
      !Read(json, "bestSeconds", s._bestSeconds, error) || !Read(json, "fewestMoves", s._fewestMoves, error) ||
      !Read(json, "totalWinSeconds", s._totalWinSeconds, error) || !Read(json, "open", s._open, error))
    return std::nullopt;
  // A score may be below zero.
  const auto score = json.find("bestScore");
  if (score == json.end() || !score->is_number_integer() ||
      score->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
      score->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
    error = "\"bestScore\" is not a whole number";
    return std::nullopt;
  }
  s._bestScore = score->get<std::int32_t>();
  // The order that holds is streak <= best streak <= won <= played.
  if (s._won > s._played || s._streak > s._won || s._bestStreak > s._won || s._streak > s._bestStreak) {
    error = "its counts contradict each other";
    return std::nullopt;
  }
  return s;
}

}  // namespace VOK
