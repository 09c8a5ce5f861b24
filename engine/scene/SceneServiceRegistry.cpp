/*
 * Gathers the reset functions of service types and runs them together on request, under one lock.
 */
#include "engine/scene/SceneServiceRegistry.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace eng {
namespace {

std::mutex& registryLock() {
  static std::mutex lock;
  return lock;
}

std::vector<SceneServiceRegistry::Reset>& resets() {
  static std::vector<SceneServiceRegistry::Reset> all;
  return all;
}

}  // namespace

void SceneServiceRegistry::add(Reset reset) {
  std::lock_guard<std::mutex> hold(registryLock());
  auto& all = resets();
  // Each service instance registers again, so repeats are dropped.
  if (std::find(all.begin(), all.end(), reset) == all.end()) all.push_back(reset);
}

void SceneServiceRegistry::resetAll() {
  std::vector<Reset> all;
  {
    std::lock_guard<std::mutex> hold(registryLock());
    // Copied so that resets run unlocked; one that called add() would otherwise deadlock.
    all = resets();
  }
  for (Reset reset : all) reset();
}

}  // namespace eng
