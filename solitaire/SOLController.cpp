/*
 * Initialises SOLLogic on the first call; the flag is set beforehand, so a nested call returns at
 * once.
 */
#include "solitaire/SOLController.h"

#include "solitaire/SOLLogic.h"

namespace VOK::SOLITAIRE {

SOLController& SOLController::Instance() {
  static SOLController instance;
  return instance;
}

void SOLController::Initialize() {
  if (_Init) return;
  _Init = true;
  SOLLogic::Instance().Initialize();
}

}  // namespace VOK::SOLITAIRE
