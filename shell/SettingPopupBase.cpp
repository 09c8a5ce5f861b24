/*
 * Runs a settings popup that stores the sound and background choices and shows them at once.
 * Construction only reads paths and option names; awake finds the scene objects and binds the
 * buttons, and start hides the panel and paints the stored choices. After that each press writes
 * to DataGameManager first and then updates the marks or the picture. An options page, where the
 * scene has one, follows the shared change event of PlayerOptions until the popup is destroyed.
 */
#include "shell/SettingPopupBase.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "shell/ButtonMark.h"
#include "shell/DataGameManager.h"

namespace VOK {

SettingPopupBase::SettingPopupBase(const nlohmann::json& params)
    : PopupBase(params),
      _backGroundPortraitSprite(params.value("portraitSprites", std::vector<std::string>{})),
      _backGroundLandscapeSprite(params.value("landscapeSprites", std::vector<std::string>{})),
      _backgroundPath(params.value("background", std::string("Canvas/Background"))),
      _backGroundPaths(params.value("backgroundButtons", std::vector<std::string>{})),
      _soundPaths(params.value("soundButtons", std::vector<std::string>{})) {
  const std::vector<std::string> names = params.value(
      "options", std::vector<std::string>{"DealNumber", "FourColour", "LargeIndices", "LeftHanded", "ReducedMotion"});
  for (const std::string& name : names) {
    // An unknown name is logged and skipped; the remaining switches keep their order.
    if (const std::optional<PlayerOption> option = PlayerOptions::FromName(name))
      _optionList.push_back(*option);
    else
      eng::log("Settings: no option named " + name);
  }
}

void SettingPopupBase::awake() {
  PopupBase::awake();
  FindParts();
  for (std::size_t i = 0; i < _backGroundPaths.size(); ++i) {
    // The index is captured by value because the handler runs long after the loop has ended.
    Bind(_backGroundPaths[i], [this, i] { ChangeBG(static_cast<int>(i)); });
  }
  for (std::size_t i = 0; i < _soundPaths.size(); ++i) Bind(_soundPaths[i], [this, i] { Sound(i == 1); });
  BuildOptions();
}

// The options page is optional: a popup without one has no options button either.
void SettingPopupBase::BuildOptions() {
  eng::SceneObject* page = object().find("Window/Panel/OptionsPage");
  if (!page) return;
  // Build comes before the change handler is added, so MarkAll works on switches that already
  // exist.
  _options.Build(page, _optionList, [] { Click(); });
  Bind("Window/Panel/Options", [this] { ShowOptions(true); });
  Bind("Window/Panel/OptionsPage/Back", [this] { ShowOptions(false); });
  Bind("Window/Panel/OptionsPage/Close", [this] { Show(false); });
  // The handler holds this, and the event is reached through a static call rather than owned by
  // the popup, so the id is kept for removal in onDestroy.
  _optionsChanged = PlayerOptions::Changed().add([this](PlayerOption, bool) { _options.MarkAll(); });
}

// An id of 0 means no handler was added, as when the popup has no options page.
void SettingPopupBase::onDestroy() {
  if (_optionsChanged) PlayerOptions::Changed().remove(_optionsChanged);
  _optionsChanged = 0;
}

void SettingPopupBase::ShowOptions(bool shown) {
  Click();
  _options.Show(shown);
}

void SettingPopupBase::FindParts() {
  _popup = FindPanel();
  _backGroundUsing = engine().find(_backgroundPath);
  if (!_backGroundUsing) eng::log("Settings: no background picture at " + _backgroundPath);
  // One entry is pushed for each path, whatever Part returns, so a button's index stays the index
  // of its background.
  for (const std::string& path : _backGroundPaths) _backGroundButton.push_back(Part(path));
  for (const std::string& path : _soundPaths) _soundButton.push_back(Part(path));
  if (_soundButton.size() != 2) eng::log("Settings: expected two sound buttons");
}

// Brings the picture and marks in line with the stored settings before the player opens the popup.
void SettingPopupBase::start() {
  HidePanel(_popup);
  UpdateBackGround(WideResolution(), DataGameManager::Instance().GetBackGround());
  MarkSound();
}

// The popup always opens on its first page.
void SettingPopupBase::Show(bool value) {
  if (value) _options.Show(false);
  ShowPanel(_popup, value);
}

// The index is checked against the buttons before anything is stored, so a refused call neither
// clicks nor changes the setting.
void SettingPopupBase::ChangeBG(int index) {
  if (index < 0 || index >= static_cast<int>(_backGroundButton.size())) {
    eng::log("Settings: no background " + std::to_string(index));
    return;
  }
  Click();
  ButtonMark::Mark(_backGroundButton[index], true);
  DataGameManager::Instance().SetBackGround(index);
  UpdateBackGround(WideResolution(), index);
}

void SettingPopupBase::Sound(bool) {
  Click();
  DataGameManager& data = DataGameManager::Instance();
  data.SetSound(!data.GetSound());
  MarkSound();
}

void SettingPopupBase::UpdateBackGround(Resolution resolution, int index) {
  // The two lists share their indices, so a background keeps its number when the orientation
  // differs.
  const auto& sprites = resolution == Resolution::Landscape ? _backGroundLandscapeSprite : _backGroundPortraitSprite;
  if (index < 0 || index >= static_cast<int>(sprites.size())) {
    eng::log("Settings: background " + std::to_string(index) + " does not exist; showing background 0");
    // Falling back changes only what is shown and marked; the stored choice is not rewritten here.
    index = 0;
  }
  // The empty check is still needed after the fallback, since index 0 does not exist in an empty
  // list.
  if (_backGroundUsing && !sprites.empty()) _backGroundUsing->setSprite(sprites[index]);
  ButtonMark::MarkOnly(_backGroundButton, index);
}

void SettingPopupBase::MarkSound() {
  // Both fixed indices below need exactly two entries; FindParts has already logged any other
  // number.
  if (_soundButton.size() != 2) return;
  const bool on = DataGameManager::Instance().GetSound();
  // The buttons are marked as opposites: with sound on, [1] is marked and [0] is not.
  ButtonMark::Mark(_soundButton[1], on);
  ButtonMark::Mark(_soundButton[0], !on);
}

// Measured anew on each call, so a background chosen after the screen has turned uses the current
// shape. A 1080 by 1080 screen gives Landscape.
Resolution SettingPopupBase::WideResolution() const {
  const eng::View& view = engine().view();
  return view.screenWidth() >= view.screenHeight() ? Resolution::Landscape : Resolution::Portrait;
}

}  // namespace VOK
