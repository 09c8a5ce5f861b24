#pragma once
#include <functional>
#include <vector>

#include "shell/PlayerOptions.h"

namespace eng {
class SceneObject;
}

namespace VOK {

// The settings popup's options page: a row per listed option, stacked from the top in the order
// listed and centred in the row area (rows of options not listed stay hidden), each with one toggle that stores the option
// and shows its state (green check on, grey cross off). Rows are children of "Rows" named after
// the option (PlayerOptions::Name), each with a "Label" and a "Toggle" holding an "Icon".
class OptionsPage {
 public:
  static constexpr float kRowStep = 84.0f;

  // page: the page object (null: no page, nothing happens); click: the popup's click sound.
  void Build(eng::SceneObject* page, const std::vector<PlayerOption>& options, std::function<void()> click);
  void Show(bool shown);
  bool IsShown() const;
  // Shows every listed option's stored state again.
  void MarkAll();
  const std::vector<PlayerOption>& Listed() const { return _listed; }
  eng::SceneObject* ToggleOf(PlayerOption option) const;

 private:
  struct Row {
    PlayerOption option;
    eng::SceneObject* toggle;
  };
  void Mark(const Row& row);

  eng::SceneObject* _page = nullptr;
  std::vector<Row> _rows;
  std::vector<PlayerOption> _listed;
};

}  // namespace VOK
