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
      _soundPaths(params.value("soundButtons", std::vector<std::string>{})),
      _dealNumberPaths(params.value("dealNumberButtons",
                                    std::vector<std::string>{"Window/Panel/DealNumberOff", "Window/Panel/DealNumberOn"})) {}

void SettingPopupBase::awake() {
  PopupBase::awake();
  FindParts();
  for (std::size_t i = 0; i < _backGroundPaths.size(); ++i) {
    Bind(_backGroundPaths[i], [this, i] { ChangeBG(static_cast<int>(i)); });
  }
  for (std::size_t i = 0; i < _soundPaths.size(); ++i) Bind(_soundPaths[i], [this, i] { Sound(i == 1); });
  for (eng::SceneObject* button : _dealNumberButton)
    if (button->button()) button->button()->onClick.add([this] { DealNumber(); });
}

void SettingPopupBase::FindParts() {
  _popup = FindPanel();
  _backGroundUsing = engine().find(_backgroundPath);
  if (!_backGroundUsing) eng::log("Settings: no background picture at " + _backgroundPath);
  for (const std::string& path : _backGroundPaths) _backGroundButton.push_back(Part(path));
  for (const std::string& path : _soundPaths) _soundButton.push_back(Part(path));
  if (_soundButton.size() != 2) eng::log("Settings: expected two sound buttons");
  // The deal-number switch is optional: a popup without it has none.
  for (const std::string& path : _dealNumberPaths)
    if (eng::SceneObject* button = object().find(path)) _dealNumberButton.push_back(button);
  if (_dealNumberButton.size() != 2) _dealNumberButton.clear();
}

void SettingPopupBase::start() {
  HidePanel(_popup);
  UpdateBackGround(WideResolution(), DataGameManager::Instance().GetBackGround());
  MarkSound();
  MarkDealNumber();
}

void SettingPopupBase::Show(bool value) { ShowPanel(_popup, value); }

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
  const auto& sprites = resolution == Resolution::Landscape ? _backGroundLandscapeSprite : _backGroundPortraitSprite;
  if (index < 0 || index >= static_cast<int>(sprites.size())) {
    eng::log("Settings: background " + std::to_string(index) + " does not exist; showing background 0");
    index = 0;
  }
  if (_backGroundUsing && !sprites.empty()) _backGroundUsing->setSprite(sprites[index]);
  ButtonMark::MarkOnly(_backGroundButton, index);
}

void SettingPopupBase::MarkSound() {
  if (_soundButton.size() != 2) return;
  const bool on = DataGameManager::Instance().GetSound();
  ButtonMark::Mark(_soundButton[1], on);
  ButtonMark::Mark(_soundButton[0], !on);
}

eng::Event<bool>& SettingPopupBase::DealNumberShown() {
  static eng::Event<bool> event;
  return event;
}

void SettingPopupBase::DealNumber() {
  Click();
  DataGameManager& data = DataGameManager::Instance();
  data.SetShowDealNumber(!data.GetShowDealNumber());
  MarkDealNumber();
  DealNumberShown().raise(data.GetShowDealNumber());
}

void SettingPopupBase::MarkDealNumber() {
  if (_dealNumberButton.size() != 2) return;
  const bool on = DataGameManager::Instance().GetShowDealNumber();
  ButtonMark::Mark(_dealNumberButton[1], on);
  ButtonMark::Mark(_dealNumberButton[0], !on);
}

Resolution SettingPopupBase::WideResolution() const {
  const eng::View& view = engine().view();
  return view.screenWidth() >= view.screenHeight() ? Resolution::Landscape : Resolution::Portrait;
}

}  // namespace VOK
