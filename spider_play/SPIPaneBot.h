#pragma once
#include "play/PaneBot.h"

namespace VOK::SPIDER {

// The Spider screen's bottom panel: the shared panel, reached by the play controller.
class SPIPaneBot : public PLAY::PaneBot {
 public:
  using PLAY::PaneBot::PaneBot;

 protected:
  void Hook() override;
};

}  // namespace VOK::SPIDER
