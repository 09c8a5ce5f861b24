#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace VOK {

// The statistics of one rule set. A game counts as played at its first move and stays open until
// it is won, lost (abandoned for a new game) or closed without a result (its solution was
// watched or it was solved from a given position), which neither wins nor breaks the streak.
class RuleStatistics {
 public:
  // The first move of a game; a game already open is not counted twice.
  void Start();
  // A win of the game in play: counts as played too when its first move was never counted.
  void Win(std::int64_t seconds, std::int32_t moves, std::int32_t score);
  // The open game was given up for another: a loss, which ends the current streak.
  void Lose();
  // The open game ends without a result.
  void CloseWithoutResult();

  std::int32_t Played() const { return _played; }
  std::int32_t Won() const { return _won; }
  // Whole per cent, rounded down; 0 before the first game.
  std::int32_t WinPercent() const;
  std::int32_t CurrentStreak() const { return _streak; }
  std::int32_t BestStreak() const { return _bestStreak; }
  // The bests of the won games; none before the first win.
  std::optional<std::int64_t> BestSeconds() const { return _won ? std::optional(_bestSeconds) : std::nullopt; }
  std::optional<std::int32_t> FewestMoves() const { return _won ? std::optional(_fewestMoves) : std::nullopt; }
  std::optional<std::int32_t> BestScore() const { return _won ? std::optional(_bestScore) : std::nullopt; }
  // Rounded to the nearest second.
  std::optional<std::int64_t> AverageWinSeconds() const;
  bool IsOpen() const { return _open; }

  // Compact JSON with every member; FromJson refuses a value that is not such an object, with
  // the reason in error.
  std::string ToJson() const;
  static std::optional<RuleStatistics> FromJson(const std::string& text, std::string& error);

  bool operator==(const RuleStatistics&) const = default;

 private:
  std::int32_t _played = 0;
  std::int32_t _won = 0;
  std::int32_t _streak = 0;
  std::int32_t _bestStreak = 0;
  std::int64_t _bestSeconds = 0;
  std::int32_t _fewestMoves = 0;
  std::int32_t _bestScore = 0;
  std::int64_t _totalWinSeconds = 0;
  bool _open = false;
};

}  // namespace VOK
