#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "layout/Resolution.h"
#include "shell/OptionsPage.h"
#include "shell/PopupBase.h"

namespace VOK {

// Sound on/off and the background choice, which also repaints the screen's background picture.
// Params: "background", the scene path of the screen's background image (default
// "Canvas/Background"); "backgroundButtons" (one per background); "portraitSprites" and
// "landscapeSprites" (the pictures, same indices); "soundButtons" ([0] sound off, [1] sound on);
// "options", the switches of the options page in their order (PlayerOptions names; default the
// deal number and the four comfort options), opened by "Window/Panel/Options" when the popup has
// one; the page is "Window/Panel/OptionsPage" with its "Back" and "Close" buttons.
class SettingPopupBase : public PopupBase {
 public:
  SettingPopupBase() : SettingPopupBase(nlohmann::json::object()) {}
  explicit SettingPopupBase(const nlohmann::json& params);

  using PopupBase::Show;
  void Show(bool value) override;
  void ChangeBG(int index);
  // Every press toggles the stored sound setting; value is not used.
  void Sound(bool value);
  // Opens or leaves the options page (the popup stays open).
  void ShowOptions(bool shown);
  const OptionsPage& Options() const { return _options; }
  void UpdateBackGround(Resolution resolution, int index);

  std::size_t BackGroundCount() const { return _backGroundButton.size(); }

 protected:
  void awake() override;
  void start() override;
  void onDestroy() override;

  eng::SceneObject* _popup = nullptr;
  eng::SceneObject* _backGroundUsing = nullptr;
  std::vector<eng::SceneObject*> _backGroundButton;
  std::vector<std::string> _backGroundPortraitSprite;
  std::vector<std::string> _backGroundLandscapeSprite;
  std::vector<eng::SceneObject*> _soundButton;

 private:
  // Landscape when the screen is at least as wide as tall: a square screen counts as landscape.
  Resolution WideResolution() const;
  void MarkSound();
  void FindParts();
  void BuildOptions();

  std::string _backgroundPath;
  std::vector<std::string> _backGroundPaths, _soundPaths;
  std::vector<PlayerOption> _optionList;
  OptionsPage _options;
  eng::Event<PlayerOption, bool>::HandlerId _optionsChanged = 0;
};

}  // namespace VOK
