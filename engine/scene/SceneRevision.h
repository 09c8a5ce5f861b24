#pragma once
#include <cstdint>
#include <utility>

namespace eng {

// A count that every change to what objects show moves on: placement, hierarchy, visibility,
// picture, tint, draw order, widgets, texts and fill amounts. A frame loop that finds it where it
// was at the last frame, with the same screen, knows the picture is the same without building it.
// One count for all engines: a change in one only costs another a rebuild.
class SceneRevision {
 public:
  static std::uint64_t current() { return value_; }
  static void bump() { ++value_; }
  // Sets field to value, moving the count on only when that changes it (setters called every
  // frame with the same value leave an idle frame idle).
  template <class T, class V>
  static void set(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    ++value_;
  }

 private:
  static inline std::uint64_t value_ = 0;
};

}  // namespace eng
