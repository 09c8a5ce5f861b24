#include "engine/Engine.h"
#include "engine/routine/Wait.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLWinEffect.h"

// The celebration's routine and the three kinds of card flight.
namespace VOK::SOLITAIRE {

eng::Routine SOLWinEffect::_Effect(SOLWinEffect* self, SOLEffect effect, int score) {
  self->_CloneCards();
  self->UpdateScale(self->_SOLGamePlayManager ? self->_SOLGamePlayManager->GetResolution() : Resolution::Portrait);
  for (std::size_t i = 0; i < self->_listGO.size(); ++i) {
    self->_cardRoutines.push_back(self->startRoutine(self->_Flight(effect, i)));
    co_await eng::waitSeconds(kCardGap);
  }
  co_await eng::waitSeconds(timeEachObject);
  // The board under the dialog shows what the celebration left: the square's cards home, the
  // other shapes' cards gone (the circle's pile on the stock is no place for a won game).
  if (effect == SOLEffect::Circle) {
    for (std::size_t i = 0; i < self->_listGO.size(); ++i) {
      self->_listGO[i]->setDrawOrder(self->_listGO[i]->drawOrder() + static_cast<int>(i));
      self->_listGO[i]->setActive(false);
    }
  }
  self->_effectRoutine = {};
  self->_cardRoutines.clear();
  self->_EndInDialog(score);
  self->_ShowSkip(false);
}

eng::Routine SOLWinEffect::_Flight(SOLEffect effect, std::size_t index) {
  switch (effect) {
    case SOLEffect::Square: return _OutAndBackFlight(this, index);
    case SOLEffect::Circle: return _CirclingFlight(this, index);
    case SOLEffect::Star:
    case SOLEffect::Heart: break;
  }
  return _PathFlight(this, index);
}

eng::Vec2 SOLWinEffect::_Foundation(std::size_t index) const {
  const auto slot = static_cast<SOLCompletePosition>(index % kCompleteCount);
  const eng::SceneObject* top = _SOLGamePlayManager ? _SOLGamePlayManager->GetLastObjectInComplete(slot) : nullptr;
  return top ? top->worldPosition() : object().worldPosition();
}

// Out to the shape's first point, once round the shape, then gone.
eng::Routine SOLWinEffect::_PathFlight(SOLWinEffect* self, std::size_t index) {
  eng::SceneObject& clone = *self->_listGO[index];
  clone.setWorldPosition(self->_Foundation(index));
  self->engine().tweens().moveWorld(clone, self->_positionStart, kToStart);
  co_await eng::waitSeconds(kToStart);
  self->_FlyPath(clone, timeEachObject);
  co_await eng::waitSeconds(timeEachObject);
  clone.setActive(false);
  clone.setDrawOrder(clone.drawOrder() + self->count - kCardCount);
  self->count += 1;
}

// Round the shape, then back onto its foundation, where it stays; the cards cloned first (the
// kings) end on top, so that the foundations show a won game.
eng::Routine SOLWinEffect::_OutAndBackFlight(SOLWinEffect* self, std::size_t index) {
  eng::SceneObject& clone = *self->_listGO[index];
  const float back = timeEachObject / (self->sizePoint + 1.0f);
  clone.setWorldPosition(self->_Foundation(index));
  self->engine().tweens().moveWorld(clone, self->_positionStart, kToStart);
  co_await eng::waitSeconds(kToStart);
  self->_FlyPath(clone, timeEachObject - back);
  co_await eng::waitSeconds(timeEachObject - back);
  self->engine().tweens().moveWorld(clone, self->_Foundation(index), back);
  clone.setDrawOrder(450 + static_cast<int>(kCardCount - 1 - index));
  co_await eng::waitSeconds(back);
}

// Round the shape spinning once, then spinning onto the stock.
eng::Routine SOLWinEffect::_CirclingFlight(SOLWinEffect* self, std::size_t index) {
  eng::SceneObject& clone = *self->_listGO[index];
  const float n = self->sizePoint;
  const float round = timeEachObject * n / (n + 20.0f);
  const float home = timeEachObject * 20.0f / (n + 20.0f);
  clone.setWorldPosition(self->_Foundation(index));
  self->engine().tweens().moveWorld(clone, self->_positionStart, kToStart);
  co_await eng::waitSeconds(kToStart);
  self->_FlyPath(clone, round);
  self->_Turn(clone, round);
  co_await eng::waitSeconds(round);
  SOLDeckUIManager* stock = self->_SOLGamePlayManager ? self->_SOLGamePlayManager->GetDeckUIManager() : nullptr;
  const eng::SceneObject* button = stock ? stock->GetDeckButton() : nullptr;
  self->engine().tweens().moveWorld(clone, button ? button->worldPosition() : self->_positionStart, home);
  self->_Turn(clone, home);
  co_await eng::waitSeconds(timeEachObject * 19.0f / (n + 20.0f));
  clone.setDrawOrder(clone.drawOrder() + self->count - kCardCount);
  self->count += 1;
}

}  // namespace VOK::SOLITAIRE
