/*
 * Builds a robot's keys from its index, then reads name, chip and avatar during construction.
 */
#include "storage/IORobot.h"

#include <cstdio>

#include "storage/IOManager.h"

namespace VOK::CORE {

IORobot::IORobot(IOManager& io, std::int32_t index)
    : IOUser(RobotKey(index, "NAME_INDEX"), RobotKey(index, "CHI"), RobotKey(index, "AVARTAR_INDEX")), _index(index) {
  _NAME = io.GetInt(_KEY_NAME, 0);
  ReadChipAndAvatar(io);
}

// "KEY_ROBOT_" + the index in two digits + "_" + suffix.
std::string IORobot::RobotKey(std::int32_t index, const char* suffix) {
  // Index 3 with suffix CHI gives KEY_ROBOT_03_CHI; values already stored are found only under
  // unchanged key text.
  char number[16];
  std::snprintf(number, sizeof number, "%02d", static_cast<int>(index));
  return std::string("KEY_ROBOT_") + number + "_" + suffix;
}

}  // namespace VOK::CORE
