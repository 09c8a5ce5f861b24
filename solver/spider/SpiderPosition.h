#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dealgen {

// Any Spider board of one, two or four suits the game can reach. A card is its rank (0 = ace ..
// 12 = king) plus its suit (0..3) times 16, so one-suit cards are their ranks. Per column the
// face-down and face-up cards (bottom first), the rows left in the stock (the next one first,
// card c of a row going to column c) and which foundation piles hold a finished run.
struct SpiderPosition {
  static constexpr int kColumns = 10;
  static constexpr int kFoundations = 8;
  static constexpr int kSuitShift = 4;
  static constexpr std::uint8_t card(int rank, int suit) { return static_cast<std::uint8_t>(rank | suit << kSuitShift); }
  int suits = 1;
  std::array<std::vector<std::uint8_t>, kColumns> faceDown;
  std::array<std::vector<std::uint8_t>, kColumns> faceUp;
  std::vector<std::array<std::uint8_t, kColumns>> rows;
  std::array<bool, kFoundations> foundationFull{};

  int runsDone() const;
};

// Why `p` is no board of the game (a suit count other than 1, 2 or 4, more suits than that,
// cards of a suit that are not whole runs, too many rows or cards in a column), or nothing.
std::optional<std::string> checkSpiderPosition(const SpiderPosition& p);

}  // namespace dealgen
