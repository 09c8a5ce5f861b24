#pragma once
#include <cstdint>
#include <vector>

namespace dealgen {

enum class MoveKind : std::uint8_t {
  TableauToTableau,     // the face-up run of column `from` from card `start` up onto column `to`
  TableauToFoundation,  // top card of column `from`
  FoundationToTableau,  // top card of suit `from`'s foundation onto column `to`
  TalonToTableau,       // after `presses` stock presses, the talon top onto column `to`
  TalonToFoundation,    // after `presses` stock presses, the talon top home
};

// One solver move. Talon moves first press the stock `presses` times, which leaves the
// cursor at `from`; each press and the play itself are steps of the solution.
struct KlondikeMove {
  MoveKind kind = MoveKind::TableauToTableau;
  std::uint8_t from = 0;
  std::uint8_t to = 0;
  std::uint8_t presses = 0;
  std::uint8_t start = 0;  // 0: the whole run (the only tableau move the library allows)

  int steps() const { return presses + 1; }
  std::uint32_t pack() const {
    return static_cast<std::uint32_t>(kind) | from << 4 | to << 10 | presses << 16 | static_cast<std::uint32_t>(start) << 24;
  }
  static KlondikeMove unpack(std::uint32_t v) {
    return {static_cast<MoveKind>(v & 15), static_cast<std::uint8_t>(v >> 4 & 63),
            static_cast<std::uint8_t>(v >> 10 & 63), static_cast<std::uint8_t>(v >> 16 & 255),
            static_cast<std::uint8_t>(v >> 24 & 15)};
  }
};

// The steps a move list takes: each move and the presses before it.
inline int stepsOf(const std::vector<KlondikeMove>& moves) {
  int steps = 0;
  for (const KlondikeMove& m : moves) steps += m.steps();
  return steps;
}

}  // namespace dealgen
