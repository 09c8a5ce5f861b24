#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dealgen {

// Any one-suit Spider board the game can reach, in ranks (0 = ace .. 12 = king): per column
// the face-down and face-up cards (bottom first), the rows left in the stock (the next one
// first, card c of a row going to column c) and which foundation piles hold a finished run.
struct SpiderPosition {
  static constexpr int kColumns = 10;
  static constexpr int kFoundations = 8;
  std::array<std::vector<std::uint8_t>, kColumns> faceDown;
  std::array<std::vector<std::uint8_t>, kColumns> faceUp;
  std::vector<std::array<std::uint8_t, kColumns>> rows;
  std::array<bool, kFoundations> foundationFull{};

  int runsDone() const;
};

// Why `p` is no one-suit board of the game (wrong card counts, too many rows or cards in a
// column), or nothing when it is one.
std::optional<std::string> checkSpiderPosition(const SpiderPosition& p);

}  // namespace dealgen
