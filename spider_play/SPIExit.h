#pragma once
#include "play/GameExit.h"

namespace VOK::SPIDER {

// The Spider screen's exit popup: the shared one, opened by the back key.
class SPIExit : public PLAY::GameExit {
 public:
  using PLAY::GameExit::GameExit;

 protected:
  void Hook() override;
};

}  // namespace VOK::SPIDER
