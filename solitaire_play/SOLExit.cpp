/*
 * Fills the play controller's ShowExit hook with a callback that calls Show(true).
 */
#include "solitaire_play/SOLExit.h"

#include "solitaire_play/SOLScreenLookup.h"

namespace VOK::SOLITAIRE {

void SOLExit::Hook() {
  if (SOLGamePlayManager* manager = FindPlayManager(engine(), "SOLExit"))
    manager->Hooks.ShowExit = [this] { Show(true); };
}

}  // namespace VOK::SOLITAIRE
