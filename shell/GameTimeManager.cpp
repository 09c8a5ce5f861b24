/*
 * Keeps the table in a function-local static, whose initialisation is thread-safe.
 */
#include "shell/GameTimeManager.h"

namespace VOK {

GameTimeManager& GameTimeManager::Instance() {
  static GameTimeManager instance;
  return instance;
}

}  // namespace VOK
