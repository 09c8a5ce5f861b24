#pragma once
#include <vector>

namespace eng {
class SceneObject;
}

namespace VOK {

// The marking of the settings and theme choices: the selected choice is drawn white and its
// button is made non-interactable; every other choice is drawn grey and interactable.
class ButtonMark {
 public:
  static void Mark(eng::SceneObject* choice, bool selected);
  // Marks choices[selected] as selected and all others as not; null entries are skipped.
  static void MarkOnly(const std::vector<eng::SceneObject*>& choices, int selected);
  static bool IsSelected(const eng::SceneObject& choice);
  // A command button that takes taps is drawn white with its icon and label; one that takes none
  // is drawn grey with them, so that it plainly looks disabled.
  static void SetUsable(eng::SceneObject* button, bool usable);
  static bool LooksUsable(const eng::SceneObject& button);
};

}  // namespace VOK
