#pragma once
#include "storage/IOUser.h"

namespace VOK::CORE {

// Robot n's record (n = 1..8); its name is stored as an index.
class IORobot : public IOUser {
 public:
  IORobot(IOManager& io, std::int32_t index);

  std::int32_t Name() const { return _NAME; }
  std::int32_t Index() const { return _index; }

 private:
  static std::string RobotKey(std::int32_t index, const char* suffix);

  std::int32_t _NAME = 0;
  std::int32_t _index = 0;
  std::int32_t _NAME_INDEX = -1;
};

}  // namespace VOK::CORE
