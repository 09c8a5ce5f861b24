/*
 * Reads the player's name as text, then the chip and avatar, during construction.
 */
#include "storage/IOPlayer.h"

#include "storage/IOManager.h"

namespace VOK::CORE {

IOPlayer::IOPlayer(IOManager& io) : IOUser("KEY_PLAYER_NAME", "KEY_PLAYER_CHIP", "KEY_PLAYER_AVARTAR_INDEX") {
  _NAME = io.GetString(_KEY_NAME, "");
  ReadChipAndAvatar(io);
}

}  // namespace VOK::CORE
