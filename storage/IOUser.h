#pragma once
#include <cstdint>
#include <string>

namespace VOK::CORE {

class IOManager;

// A user record: the caller's keys of its three stored values and the values read under them.
class IOUser {
 public:
  IOUser(std::string keyName, std::string keyChip, std::string keyAvatar);
  virtual ~IOUser() = default;

  const std::string& Chip() const { return _CHIP; }
  std::int32_t AvatarIndex() const { return _AVATAR_INDEX; }

 protected:
  // Reads the chip (text, default empty) and the avatar index (default 0).
  void ReadChipAndAvatar(IOManager& io);

  std::string _KEY_NAME;
  std::string _KEY_CHIP;
  std::string _KEY_AVATAR;
  std::string _CHIP = "0";
  std::int32_t _AVATAR_INDEX = 0;
};

}  // namespace VOK::CORE
