#include "shell/ButtonMark.h"

#include "engine/scene/SceneObject.h"

namespace VOK {
namespace {
constexpr float kGrey = 0.45f;
}

void ButtonMark::Mark(eng::SceneObject* choice, bool selected) {
  if (!choice) return;
  const float level = selected ? 1.0f : kGrey;
  choice->setTint(eng::Color(level, level, level, choice->alpha()));
  if (eng::TapButton* button = choice->button()) button->setInteractable(!selected);
}

void ButtonMark::MarkOnly(const std::vector<eng::SceneObject*>& choices, int selected) {
  for (std::size_t i = 0; i < choices.size(); ++i) Mark(choices[i], static_cast<int>(i) == selected);
}

bool ButtonMark::IsSelected(const eng::SceneObject& choice) {
  return choice.tint().r == 1.0f && (!choice.button() || !choice.button()->interactable());
}

}  // namespace VOK
