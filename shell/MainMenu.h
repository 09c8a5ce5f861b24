#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "layout/Resolution.h"
#include "shell/Game.h"

namespace VOK {

class Exit;
class GameResolutionChange;
class LeaderBoardPopup;
class Rating;
class Setting;
class Theme;

// The menu scene's controller: slides in the button strip and the game choices, follows the
// orientation, starts the chosen game, opens the settings, theme, rating and leaderboard screens,
// and handles the back key (close the open popups, or open the exit popup when none is open).
// Every part is found by its scene path; params override the defaults (see MainMenu.cpp).
class MainMenu : public eng::Component {
 public:
  static constexpr float kBackKeyLock = 0.25f;

  MainMenu() : MainMenu(nlohmann::json::object()) {}
  explicit MainMenu(const nlohmann::json& params);

  // Raised by ChooseGame before the game is stored, after a pending Spider replay was cancelled
  // (DataGameManager::CancelSpiderReplay); the Klondike data subscribes and discards a saved game
  // whose solution replay was pending.
  static eng::Event<Game>& GameChosen();
  // Raised by the more-games button; the more-games popup subscribes and opens itself.
  eng::Event<> MoreGameRequested;

  void ChooseGame(int index);
  void ShowLeaderBoardUI();
  void BackButton();
  void _ChangeResolution(bool value);
  void _UpdateResolution(Resolution resolution);
  Resolution _GetResolution() const;

  bool IsBackKeyLocked() const { return _waitTwoSeconds; }

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

 private:
  static eng::Routine _SlideCollectionButton(MainMenu* self, float delay);
  static eng::Routine _SlideCollectionGame(MainMenu* self, float delay);
  static eng::Routine _WaitTwoSeconds(MainMenu* self);

  void FindParts();
  eng::SceneObject* FindPart(const std::string& key) const;
  template <class T>
  T* FindPopup(const std::string& key) const;
  void BindButtons();
  void EndSlide(eng::RoutineHandle handle, eng::SceneObject* group);
  void OpenLeaderBoards();
  struct Step {
    float target;
    float seconds;
  };
  void MoveThrough(eng::SceneObject& group, bool vertical, std::vector<Step> steps);
  float ScaleHeight() const;
  float StripHeight() const;

  std::map<std::string, std::string> _partPaths;
  std::map<std::string, std::vector<std::string>> _buttonPaths;
  std::vector<std::string> _collectionPaths;
  eng::SceneObject* _ScaleManager = nullptr;
  eng::SceneObject* _canvas = nullptr;
  eng::SceneObject* _collectionButton = nullptr;
  eng::SceneObject* _collectionGame = nullptr;
  std::vector<eng::SceneObject*> _solitaireCollection;
  Setting* _Setting = nullptr;
  Rating* _Rating = nullptr;
  Theme* _Theme = nullptr;
  Exit* _Exit = nullptr;
  LeaderBoardPopup* _LeaderBoardPopup = nullptr;
  GameResolutionChange* _resolutionService = nullptr;
  eng::ObjectRef _resolutionObject;
  eng::RoutineHandle _slideButtonRoutine;
  eng::RoutineHandle _slideGameRoutine;
  bool _waitTwoSeconds = false;
};

}  // namespace VOK
