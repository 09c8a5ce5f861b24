#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// Points out one possible move by enlarging and lighting the card that could go (with the cards
// lying on it), or the stock when turning cards is the only way on; with nothing left it opens the
// "NO MORE MOVE" dialog. Runs on the hint button and by itself after 30 s without input.
// Param "hintButton": the button below the screen's object (default "PaneBot/Hint").
class SOLHint : public eng::Component {
 public:
  static constexpr int kIdleSeconds = 30;
  static constexpr float kHintTime = 0.3f;

  SOLHint() : SOLHint(nlohmann::json::object()) {}
  explicit SOLHint(const nlohmann::json& params);

  void Hint();
  // The same search and display; the hinted object, or null when nothing was found.
  eng::SceneObject* Hint(bool haveReturn);
  // Stops the idle countdown and starts a new one.
  void RestartAutoHint();
  void StopAutoHint();
  static eng::Routine _CountTimeToHint(SOLHint* self);
  // The hint button takes input or not (off while the board plays by itself).
  void SetButtonInteractable(bool value);
  eng::SceneObject* GetHintButton() const { return _hintButton; }

 protected:
  void awake() override;
  void onDisable() override;

 private:
  SOLGamePlayManager& _Manager() const { return *_SOLGamePlayManager; }
  eng::SceneObject* _FoundationMove() const;
  eng::SceneObject* _ColumnMove() const;
  eng::SceneObject* _StockMove();
  void _Enlarge(eng::SceneObject& obj);
  void _Show();

  std::string _hintButtonPath;
  eng::SceneObject* _hintButton = nullptr;
  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
  eng::RoutineHandle _countTimeToHint;
};

}  // namespace VOK::SOLITAIRE
