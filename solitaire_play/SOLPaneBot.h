#pragma once
#include "play/PaneBot.h"

namespace VOK::SOLITAIRE {

// The Klondike screen's bottom panel: the shared panel, reached by the play controller through
// its panel entries.
class SOLPaneBot : public PLAY::PaneBot {
 public:
  using PLAY::PaneBot::PaneBot;

 protected:
  void Hook() override;
};

}  // namespace VOK::SOLITAIRE
