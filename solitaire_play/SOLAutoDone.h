#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "solitaire_play/SOLColumnStay.h"
#include "solitaire_play/SOLCompletePosition.h"

namespace VOK::SOLITAIRE {

class SOLGameLogic;
class SOLGamePlayManager;

// Auto-complete: once the stock and talon are empty and every tableau card is face up, its
// button sends every card to the foundations by itself, one every 0.1 s, and the game is won.
// Param "button": the auto-complete button below the screen's object (default "AutoDone").
class SOLAutoDone : public eng::Component {
 public:
  SOLAutoDone() : SOLAutoDone(nlohmann::json::object()) {}
  explicit SOLAutoDone(const nlohmann::json& params);

  void AutoButton();
  static eng::Routine _CheckCardToMove(SOLAutoDone* self);
  // Sends the top card of column begin to slot end: it changes place in the three records at
  // once and flies there under parentObject.
  void _MoveCardToComplete(eng::SceneObject* mainObject, eng::SceneObject* parentObject, SOLColumnStay begin,
                           SOLCompletePosition end);

 protected:
  void awake() override;
  void onDisable() override;

 private:
  SOLGamePlayManager& _Manager() const { return *_SOLGamePlayManager; }
  // Sends the top card of the column when a slot takes it; false when none does.
  bool _SendTop(SOLColumnStay column, int sent);
  void _LockInput();
  void _UnlockInput();
  void _SettleFoundations();

  std::string _buttonPath;
  eng::SceneObject* _AutoDoneButton = nullptr;
  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
  SOLGameLogic* _SOLGameLogic = nullptr;
  eng::RoutineHandle _checkCardToMove;
};

}  // namespace VOK::SOLITAIRE
