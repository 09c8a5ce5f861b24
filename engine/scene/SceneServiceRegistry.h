#pragma once

namespace eng {

// Resets the statics of every scene-service singleton when a new engine (a new run) starts.
class SceneServiceRegistry {
 public:
  using Reset = void (*)();
  static void add(Reset reset);
  static void resetAll();
};

}  // namespace eng
