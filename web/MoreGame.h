#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "shell/PopupBase.h"
#include "web/NameMoreGame.h"

namespace VOK {
class MainMenu;
}

namespace VOK::CORE {

// The more-games popup: three slots that rotate through the six games of NameMoreGame. Each slot
// pulses for 4 to 6.4 s, then takes a game from the queue of games no slot shows; its icon and
// its download button open that game's address. The carousel runs from scene start, open or not.
// Params, paths below the popup's object: "slots", three {"icon", "download", "name"} (default
// "Window/Panel/Slot<i>/Icon", ".../Download", ".../Name"); "icons", the group whose children are
// the six icons (default "Window/Panel/Icons"); "menu", the scene path of the menu whose
// more-games button opens the popup (none by default); and those of PopupBase.
class MoreGame : public PopupBase {
 public:
  static constexpr int kSlotCount = 3;
  static constexpr float kPulseScale = 1.2f;

  MoreGame() : MoreGame(nlohmann::json::object()) {}
  explicit MoreGame(const nlohmann::json& params);

  using PopupBase::Show;
  void Show(bool value) override { SwitchPopup(value); }
  void SwitchPopup(bool status);

  const std::vector<int>& IndexShowing() const { return _indexShowing; }
  const std::vector<int>& IndexQueue() const { return _indexQueue; }
  const std::string& LinkOf(int game) const;
  const std::string& NameOf(int game) const;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  struct SlotPaths {
    std::string icon;
    std::string download;
    std::string name;
  };
  static eng::Routine _Pulse(MoreGame* self, int slot, float duration);
  void FindSlots();
  void CollectIcons();
  void StartPulse(int slot);
  void ChangeSlot(int slot);
  void FillSlot(int slot, int game);
  void RefillQueue();
  void OpenGame(int game);
  void OpenFromMenu() { SwitchPopup(true); }

  eng::SceneObject* _MoreGamePopup = nullptr;
  std::vector<eng::SceneObject*> _gamePromotionButton;
  std::vector<eng::SceneObject*> _gameDownLoadButton;
  std::vector<eng::SceneObject*> _gameNameText;
  eng::SceneObject* _iconGroup = nullptr;
  std::vector<eng::SceneObject*> _iconMoreGame;
  std::vector<int> _indexShowing;
  std::vector<int> _indexQueue;
  std::map<int, eng::RoutineHandle> _pulseRoutines;
  std::vector<float> _rangeTime{4.0f, 4.8f, 5.6f, 6.4f};
  eng::Vec2 _defaultScale{1.0f, 1.0f};
  std::map<NameMoreGame, std::string> _dictLinkGame;
  std::map<NameMoreGame, std::string> _dictNameGame;

  std::vector<SlotPaths> _slotPaths;
  std::string _iconsPath;
  std::string _menuPath;
  MainMenu* _menu = nullptr;
  eng::ObjectRef _menuObject;
};

}  // namespace VOK::CORE
