#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "spider_play/SPIColumn.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// The Spider stock: makes the stock card objects when a game opens and, on a tap of a stock
// image, deals one card face up onto each column, or refuses while a column is empty (shaking
// that column's placeholder).
class SPIDeckManagerUI : public eng::Component {
 public:
  static constexpr float kDebounce = 0.2f;

  void StartGame();
  void DeckButton();
  bool IsDebouncing() const { return _timeDelay > 0.0f; }

 protected:
  void awake() override;
  void onDisable() override;

 private:
  static eng::Routine _delayDeckPress(SPIDeckManagerUI* self);
  static eng::Routine _SetDeckButtonAfter(SPIDeckManagerUI* self, bool value, float timeWait);
  static eng::Routine _CheckToCompleteAfter(SPIDeckManagerUI* self, SPIColumn column, float waitTime);

  SPIGamePlayManagerUI* _SPIGamePlayManagerUI = nullptr;
  float _timeDelay = 0.0f;
};

}  // namespace VOK::SPIDER
