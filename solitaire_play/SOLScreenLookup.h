#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "solitaire_play/SOLGamePlayManager.h"

namespace VOK::SOLITAIRE {

// The Klondike play controller of the loaded screen, for the screen's other controllers; the
// board's root object is built before the panels and popups that look it up. Logs who asked
// when there is none.
inline SOLGamePlayManager* FindPlayManager(const eng::Engine& engine, const std::string& who) {
  SOLGamePlayManager* manager = engine.findComponent<SOLGamePlayManager>();
  if (!manager) eng::log(who + ": no Klondike play controller on this screen");
  return manager;
}

}  // namespace VOK::SOLITAIRE
