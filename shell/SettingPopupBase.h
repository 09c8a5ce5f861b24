#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "layout/Resolution.h"
#include "shell/PopupBase.h"

namespace VOK {

// Sound on/off and the background choice, which also repaints the screen's background picture.
// Params: "background", the scene path of the screen's background image (default
// "Canvas/Background"); "backgroundButtons" (one per background); "portraitSprites" and
// "landscapeSprites" (the pictures, same indices); "soundButtons" ([0] sound off, [1] sound on);
// "dealNumberButtons" ([0] off, [1] on; default "Window/Panel/DealNumberOff" and "...On" when the
// popup has them), the switch of the deal number shown on the game boards.
class SettingPopupBase : public PopupBase {
 public:
  SettingPopupBase() : SettingPopupBase(nlohmann::json::object()) {}
  explicit SettingPopupBase(const nlohmann::json& params);

  using PopupBase::Show;
  void Show(bool value) override;
  void ChangeBG(int index);
  // Every press toggles the stored sound setting; value is not used.
  void Sound(bool value);
  // Every press toggles whether the boards show their deal number; the boards hear of it.
  void DealNumber();
  static eng::Event<bool>& DealNumberShown();
  void UpdateBackGround(Resolution resolution, int index);

  std::size_t BackGroundCount() const { return _backGroundButton.size(); }

 protected:
  void awake() override;
  void start() override;

  eng::SceneObject* _popup = nullptr;
  eng::SceneObject* _backGroundUsing = nullptr;
  std::vector<eng::SceneObject*> _backGroundButton;
  std::vector<std::string> _backGroundPortraitSprite;
  std::vector<std::string> _backGroundLandscapeSprite;
  std::vector<eng::SceneObject*> _soundButton;
  std::vector<eng::SceneObject*> _dealNumberButton;

 private:
  // Landscape when the screen is at least as wide as tall: a square screen counts as landscape.
  Resolution WideResolution() const;
  void MarkSound();
  void MarkDealNumber();
  void FindParts();

  std::string _backgroundPath;
  std::vector<std::string> _backGroundPaths, _soundPaths, _dealNumberPaths;
};

}  // namespace VOK
