/*
 * Shows a control's state through its tint and interactability and reads it back from the object
 * instead of storing it. Mark pairs with IsSelected and SetUsable with LooksUsable, so a level
 * written by one must keep agreeing with the test in its partner.
 */
#include "shell/ButtonMark.h"

#include "engine/scene/SceneObject.h"

namespace VOK {
namespace {
constexpr float kGrey = 0.45f;
// An unselected choice stays plainly tappable; the selected one wears its ring.
constexpr float kUnselected = 0.72f;
}

void ButtonMark::Mark(eng::SceneObject* choice, bool selected) {
  if (!choice) return;
  const float level = selected ? 1.0f : kUnselected;
  choice->setTint(eng::Color(level, level, level, choice->alpha()));
  if (eng::TapButton* button = choice->button()) button->setInteractable(!selected);
  if (eng::SceneObject* ring = choice->find("Selected")) ring->setActive(selected);
}

// An index that matches no entry, such as -1, leaves every choice unselected.
void ButtonMark::MarkOnly(const std::vector<eng::SceneObject*>& choices, int selected) {
  for (std::size_t i = 0; i < choices.size(); ++i) Mark(choices[i], static_cast<int>(i) == selected);
}

bool ButtonMark::IsSelected(const eng::SceneObject& choice) {
  // Mark writes equal colour channels, so red stands for all three. A choice without a button is
  // judged by its tint alone.
  return choice.tint().r == 1.0f && (!choice.button() || !choice.button()->interactable());
}

void ButtonMark::SetUsable(eng::SceneObject* button, bool usable) {
  if (!button) return;
  if (eng::TapButton* tap = button->button()) tap->setInteractable(usable);
  const float level = usable ? 1.0f : kGrey;
  auto paint = [level](eng::SceneObject& o) {
    o.setTint(eng::Color(level, level, level, o.tint().a));
    if (eng::Text* text = o.text()) text->setColor(eng::Color(level, level, level, text->color().a));
  };
  paint(*button);
  // Only direct children are painted; anything nested deeper keeps its colours.
  for (std::size_t i = 0; i < button->childCount(); ++i) paint(*button->child(i));
}

bool ButtonMark::LooksUsable(const eng::SceneObject& button) {
  // Looks at the same objects SetUsable paints, the button and its direct children; a single one
  // at the grey level makes the answer false.
  auto bright = [](const eng::SceneObject& o) { return o.tint().r >= 1.0f && (!o.text() || o.text()->color().r >= 1.0f); };
  if (!bright(button)) return false;
  for (std::size_t i = 0; i < button.childCount(); ++i)
    if (!bright(*button.child(i))) return false;
  return true;
}

}  // namespace VOK
