#pragma once
#include "play/GameExit.h"

namespace VOK::SOLITAIRE {

// The Klondike screen's exit popup: the shared one, opened by the play controller's exit entry.
class SOLExit : public PLAY::GameExit {
 public:
  using PLAY::GameExit::GameExit;

 protected:
  void Hook() override;
};

}  // namespace VOK::SOLITAIRE
