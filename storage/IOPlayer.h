#pragma once
#include "storage/IOUser.h"

namespace VOK::CORE {

// The player's record; its name is stored as text.
class IOPlayer : public IOUser {
 public:
  explicit IOPlayer(IOManager& io);

  const std::string& Name() const { return _NAME; }

 private:
  std::string _NAME;
};

}  // namespace VOK::CORE
