#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace VOK::PLAY {

// The play controller of the loaded screen, for the screen's other controllers; the board's root
// object is built before the panels and popups that look it up. Logs who asked when there is none.
template <class Controller>
Controller* FindScreenController(const eng::Engine& engine, const std::string& who, const std::string& what) {
  Controller* controller = engine.findComponent<Controller>();
  if (!controller) eng::log(who + ": no " + what + " on this screen");
  return controller;
}

}  // namespace VOK::PLAY
