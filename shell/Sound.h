#pragma once
#include <cstdint>

namespace VOK {

// The sound effects; the value is also the index of the effect's clip in SoundController.
enum class Sound : std::int32_t {
  BackGround = 0,
  ButtonClick = 1,
  Deal = 2,
  CannotMove = 3,
  Move = 4,
  CompleteCard = 5,
  Flip = 6,
  Hint = 7,
  Win = 8,
};

inline constexpr std::int32_t kSoundCount = 9;

}  // namespace VOK
