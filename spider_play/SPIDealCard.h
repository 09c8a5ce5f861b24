#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// Lays out the ten columns when a Spider game opens: a new game's 54 cards dealt one by one from
// the stock with the top card of each column turned up, or a resumed game's columns at once with
// their saved faces.
class SPIDealCard : public eng::Component {
 public:
  static constexpr float kDealGap = 0.075f;

  void NewGame();
  void ResumeGame();
  bool IsDealing() const { return static_cast<bool>(_deal); }

 protected:
  void awake() override;
  void onDisable() override;

 private:
  static eng::Routine _NewGame(SPIDealCard* self);
  static eng::Routine _ResumeGame(SPIDealCard* self);
  static eng::Routine _SetSpriteObjectAfter(SPIDealCard* self, eng::ObjectRef obj, int index, float time);
  void _DealOne(int r);

  SPIGamePlayManagerUI* _SPIGamePlayManagerUI = nullptr;
  eng::RoutineHandle _deal;
};

}  // namespace VOK::SPIDER
