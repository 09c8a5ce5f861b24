/*
 * Gives the play controller two callbacks that drive this panel; if no controller is found, the
 * panel stays unhooked.
 */
#include "solitaire_play/SOLPaneBot.h"

#include "solitaire_play/SOLScreenLookup.h"

namespace VOK::SOLITAIRE {

void SOLPaneBot::Hook() {
  if (SOLGamePlayManager* manager = FindPlayManager(engine(), "SOLPaneBot")) {
    manager->Hooks.PaneBotShow = [this](bool value, bool anim) { Show(value, anim); };
    manager->Hooks.PaneBotRestart = [this] { Restart(); };
  }
}

}  // namespace VOK::SOLITAIRE
