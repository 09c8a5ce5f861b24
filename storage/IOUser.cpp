/*
 * Holds a record's three keys and reads chip and avatar through the manager.
 */
#include "storage/IOUser.h"

#include "storage/IOManager.h"

namespace VOK::CORE {

IOUser::IOUser(std::string keyName, std::string keyChip, std::string keyAvatar)
    : _KEY_NAME(std::move(keyName)), _KEY_CHIP(std::move(keyChip)), _KEY_AVATAR(std::move(keyAvatar)) {}

void IOUser::ReadChipAndAvatar(IOManager& io) {
  // Replaces the initial "0", with empty text as default.
  _CHIP = io.GetString(_KEY_CHIP, "");
  _AVATAR_INDEX = io.GetInt(_KEY_AVATAR, 0);
}

}  // namespace VOK::CORE
