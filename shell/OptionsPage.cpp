/*
 * Fills the options page with a row for each requested option the scene has a usable row for, and
 * draws each toggle from PlayerOptions, which holds the real state. Build comes first and once per
 * page, because it appends rows and click handlers. Show(true) and MarkAll then reread the stored
 * values. A tap only stores the new value, so the sprites change at the next MarkAll.
 */
#include "shell/OptionsPage.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TapButton.h"

namespace VOK {

void OptionsPage::Build(eng::SceneObject* page, const std::vector<PlayerOption>& options, std::function<void()> click) {
  _page = page;
  if (!_page) return;
  eng::SceneObject* rows = _page->find("Rows");
  if (!rows) {
    eng::log("Settings: the options page has no rows");
    return;
  }
  // The rows are centred in the page's row area, kRowStep apart.
  float y = options.empty() ? 0.0f : 0.5f * kRowStep * static_cast<float>(options.size() - 1);
  // Three options start at y = 0.5 * 84 * 2 = 84 and go on to 0 and -84. An option without a
  // usable row is skipped before y moves, so the next one takes its place.
  for (PlayerOption option : options) {
    eng::SceneObject* row = rows->find(PlayerOptions::Name(option));
    eng::SceneObject* toggle = row ? row->find("Toggle") : nullptr;
    if (!toggle || !toggle->button()) {
      eng::log(std::string("Settings: no row for the option ") + PlayerOptions::Name(option));
      continue;
    }
    row->setActive(true);
    row->setLocalPosition({0.0f, y});
    y -= kRowStep;
    // Both captures are copies, since the handler outlives the loop variable and the click
    // parameter.
    toggle->button()->onClick.add([option, click] {
      if (click) click();
      PlayerOptions::Toggle(option);
    });
    _rows.push_back(Row{option, toggle});
    _listed.push_back(option);
  }
  MarkAll();
}

void OptionsPage::Show(bool shown) {
  if (!_page) return;
  if (shown) MarkAll();
  _page->setActive(shown);
}

bool OptionsPage::IsShown() const { return _page && _page->activeSelf(); }

void OptionsPage::MarkAll() {
  for (const Row& row : _rows) Mark(row);
}

eng::SceneObject* OptionsPage::ToggleOf(PlayerOption option) const {
  for (const Row& row : _rows)
    if (row.option == option) return row.toggle;
  return nullptr;
}

void OptionsPage::Mark(const Row& row) {
  const bool on = PlayerOptions::Get(row.option);
  row.toggle->setSprite(on ? "button_round_green" : "button_round_grey");
  if (eng::SceneObject* icon = row.toggle->find("Icon")) icon->setSprite(on ? "icon_check" : "icon_close");
}

}  // namespace VOK
