/*
 * Runs the win celebration and then opens the win dialog. StartEffect, reached through a
 * controller hook, starts the _Effect routine, which clones the completed cards and launches one
 * flight routine per clone at short intervals. The lists _listGO, _listObjectToClone and _indexPos
 * are filled together, so one index finds a clone, its source card and its place among the
 * completed cards. Skipping stops the flights and reaches the same dialog through _EndInDialog.
 */
#include "spider_play/SPIWinEffect.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "play/Motion.h"
#include "play/PlaySound.h"
#include "play/ScreenLookup.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {
namespace {

// Maps a run to its pile in reverse: run 0 belongs to pile 7 and run 7 to pile 0.
constexpr int kArrayIndex[8] = {7, 6, 5, 4, 3, 2, 1, 0};

}  // namespace

void SPIWinEffect::Hook() {
  _SPIGamePlayManagerUI = PLAY::FindScreenController<SPIGamePlayManagerUI>(engine(), "SPIWinEffect", "Spider play controller");
  if (!_SPIGamePlayManagerUI) return;
  SPIScreenHooks& hooks = _SPIGamePlayManagerUI->Hooks;
  hooks.StartWinEffect = [this](int effect, int score) { StartEffect(static_cast<SPINameEffectWin>(effect), score); };
  hooks.SkipWinEffect = [this] { SkipButton(); };
  hooks.UpdateWinEffectScale = [this](Resolution resolution) { UpdateScale(resolution); };
}

float SPIWinEffect::TimeEachObject(SPINameEffectWin effect) {
  return effect == SPINameEffectWin::Square || effect == SPINameEffectWin::Circle ? 9.0f : 6.0f;
}

// Adds up the waits in _Effect, so a changed delay there has to be changed here too. For 104 cards
// a Star lasts 104 * 0.08 + 6 = 14.32 s, a Circle 0.2 + 6.24 + 9 = 15.44 s and a Square 0.2 s
// more.
float SPIWinEffect::Length(SPINameEffectWin effect) {
  const float t = TimeEachObject(effect);
  switch (effect) {
    case SPINameEffectWin::Star:
    case SPINameEffectWin::Heart: return kCardCount * 0.08f + t;
    case SPINameEffectWin::Circle: return 0.2f + kCardCount * 0.06f + t;
    case SPINameEffectWin::Square: return 0.2f + kCardCount * 0.06f + t + 0.2f;
  }
  return t;
}

void SPIWinEffect::StartEffect(SPINameEffectWin effect, int score) {
  if (eng::SceneObject* square = GetShapeObject(static_cast<int>(SPINameEffectWin::Square)))
    square->setLocalRotation({0.0f, 0.0f, -90.0f});
  UpdateScaleEffect();
  _currentScore = score;
  PLAY::PlayEffect(Sound::Win);
  const int kind = static_cast<int>(effect);
  // An unknown kind still has to report the win, so it skips the flights and goes straight to the
  // dialog.
  if (kind < 0 || kind >= kShapeCount) {
    eng::log("SPIWinEffect: no celebration " + std::to_string(kind) + "; showing the result");
    _EndInDialog(score);
    return;
  }
  if (!PLAY::Motion::Celebrates()) {
    _EndInDialog(score);
    return;
  }
  // A second call during a celebration leaves the running one alone, so the cards are not cloned
  // twice.
  if (IsRunning()) return;
  _effectUsing = effect;
  _TakePath(kind, effect == SPINameEffectWin::Star || effect == SPINameEffectWin::Heart);
  _effectRoutine = startRoutine(_Effect(this, effect, score));
  _ShowSkip(true);
}

// Clamping keeps the table lookup in range; if the pile cannot be found, this object's own
// position stands in.
eng::Vec2 SPIWinEffect::_Slot(int run) const {
  const int pile = kArrayIndex[std::clamp(run, 0, 7)];
  eng::SceneObject* slot = _SPIGamePlayManagerUI ? _SPIGamePlayManagerUI->GetTransformCardComplete(static_cast<SPIComplete>(pile)) : nullptr;
  return slot ? slot->worldPosition() : object().worldPosition();
}

// Serves new clones as well as those already in flight when the orientation changes, so the parent
// is set only if it differs.
void SPIWinEffect::_ScaleClone(eng::SceneObject& clone) {
  const Resolution resolution = _SPIGamePlayManagerUI ? _SPIGamePlayManagerUI->GetResolution() : Resolution::Portrait;
  if (clone.parent() != _parentCard) clone.setParent(_parentCard, true);
  if (_card) clone.setSize(_card->size());
  clone.setLocalScale(SPIConfig::SPIDistance::squareScaleCard(resolution));
}

// The clones are made in one step: from the completed runs' objects (the source stays in place
// until its clone leaves).
void SPIWinEffect::_CloneCards(SPINameEffectWin effect) {
  if (!_card || !_SPIGamePlayManagerUI) return;
  SPIGamePlayManager& model = _SPIGamePlayManagerUI->Model();
  const std::vector<SPICard>& complete = SPIDeckManager::Instance().GetCardComplete();
  auto cloneOf = [&](int i, int drawOrder, int run) {
    // Missing cards are skipped before anything is added, so the lists stay in step but may hold
    // fewer than kCardCount entries. Loops over clones therefore go by _listGO.size().
    if (i < 0 || i >= static_cast<int>(complete.size())) return;
    eng::SceneObject* source = model.GetObject(complete[static_cast<std::size_t>(i)]);
    if (!source) return;
    eng::SceneObject& clone = engine().instantiate(*_card, _parentCard);
    clone.setName("WinCard" + std::to_string(i));
    // Stays hidden until _Effect reaches this clone; until then the source card is what the player
    // sees.
    clone.setActive(false);
    _ScaleClone(clone);
    clone.setDrawOrder(drawOrder);
    clone.setWorldPosition(_Slot(run));
    clone.setSprite(source->sprite());
    _listGO.push_back(&clone);
    _listObjectToClone.push_back(source);
    _indexPos.push_back(i);
  };
  // Takes the first card of every run, then the second of every run, and so on. With r = 1 and k =
  // 2 this is card 27, drawn at 400 - 10 = 390, below the cards that left before it.
  if (effect == SPINameEffectWin::Square) {
    for (int r = 0; r < kSPIRunSize; ++r)
      for (int k = 0; k < kSPICompleteCount; ++k) cloneOf(r + 13 * k, 400 - (8 * r + k), k);
  } else {
    // Goes run by run, with draw orders falling from 599, so an earlier card lies above a later
    // one.
    for (int i = 0; i < kCardCount; ++i) cloneOf(i, 599 - i, i / 13);
  }
}

eng::Routine SPIWinEffect::_Effect(SPIWinEffect* self, SPINameEffectWin effect, int score) {
  const float t = TimeEachObject(effect);
  const bool star = effect == SPINameEffectWin::Star || effect == SPINameEffectWin::Heart;
  if (!star) co_await eng::waitSeconds(0.2);
  self->_CloneCards(effect);
  for (std::size_t i = 0; i < self->_listGO.size(); ++i) {
    self->_listGO[i]->setActive(true);
    switch (effect) {
      case SPINameEffectWin::Square:
        // The Square list is not in run order, so the flight needs the card's own place: list
        // index 9 is card 14, which belongs to run 1, while 9 / 13 would give run 0.
        self->_cardRoutines.push_back(self->startRoutine(_OutAndBackFlight(self, i, self->_indexPos[i], t)));
        break;
      case SPINameEffectWin::Circle: self->_cardRoutines.push_back(self->startRoutine(_CirclingFlight(self, i, t))); break;
      default: self->_cardRoutines.push_back(self->startRoutine(_PathFlight(self, i, t))); break;
    }
    co_await eng::waitSeconds(star ? 0.08 : 0.06);
  }
  co_await eng::waitSeconds(effect == SPINameEffectWin::Square ? t + 0.2f : t);
  // Gives back the index that _CirclingFlight takes off near the end: clone 10 goes from 589 to
  // 579 and back to 589.
  if (effect == SPINameEffectWin::Circle)
    for (std::size_t i = 0; i < self->_listGO.size(); ++i)
      self->_listGO[i]->setDrawOrder(self->_listGO[i]->drawOrder() + static_cast<int>(i));
  self->_effectRoutine = {};
  self->_cardRoutines.clear();
  self->_ShowSkip(false);
  self->_EndInDialog(score);
}

eng::Routine SPIWinEffect::_PathFlight(SPIWinEffect* self, std::size_t index, float time) {
  eng::SceneObject& clone = *self->_listGO[index];
  // The source disappears just as its clone sets off, so the card is never seen twice.
  self->_listObjectToClone[index]->setActive(false);
  clone.setWorldPosition(self->_Slot(static_cast<int>(index) / 13));
  self->engine().tweens().moveWorld(clone, self->_positionStart, kToStart);
  co_await eng::waitSeconds(kToStart);
  self->_FlyPath(clone, time);
  co_await eng::waitSeconds(time);
  clone.setActive(false);
  // count grows with each finished flight and offsets the falling draw orders: a clone with index
  // i that finds count equal to i ends at 599 - i + i - 103 = 496.
  clone.setDrawOrder(clone.drawOrder() + self->count - 103);
  self->count += 1;
}

eng::Routine SPIWinEffect::_OutAndBackFlight(SPIWinEffect* self, std::size_t index, int indexPos, float time) {
  eng::SceneObject& clone = *self->_listGO[index];
  self->_listObjectToClone[index]->setActive(false);
  // The way home is one share of sizePoint + 1, taken out of time: with time 9 and sizePoint 8,
  // the path takes 8 s and the return 1 s. The move to the path's start comes on top.
  const float back = time / (self->sizePoint + 1.0f);
  clone.setWorldPosition(self->_Slot(indexPos / 13));
  self->engine().tweens().moveWorld(clone, self->_positionStart, kToStart);
  co_await eng::waitSeconds(kToStart);
  self->_FlyPath(clone, time - back);
  co_await eng::waitSeconds(time - back);
  self->engine().tweens().moveWorld(clone, self->_Slot(indexPos / 13), back);
  // The layer changes halfway home, while the tween is still running. _layerStart rises by one
  // each time, so a later arrival covers the earlier ones on its pile.
  co_await eng::waitSeconds(back * 0.5f);
  clone.setDrawOrder(self->_layerStart + 400);
  self->_layerStart += 1;
}

eng::Routine SPIWinEffect::_CirclingFlight(SPIWinEffect* self, std::size_t index, float time) {
  eng::SceneObject& clone = *self->_listGO[index];
  self->_listObjectToClone[index]->setActive(false);
  const float n = self->sizePoint;
  // round and home split time in the ratio n to 20: with time 9 and n 40 they are 6 s and 3 s. The
  // wait before the layer change is 19/20 of home, here 2.85 s, so the order changes just before
  // landing.
  const float round = time * n / (n + 20.0f);
  const float home = time * 20.0f / (n + 20.0f);
  clone.setWorldPosition(self->_Slot(static_cast<int>(index) / 13));
  self->engine().tweens().moveWorld(clone, self->_positionStart, kToStart);
  co_await eng::waitSeconds(kToStart);
  self->_FlyPath(clone, round);
  self->_Turn(clone, round);
  co_await eng::waitSeconds(round);
  self->engine().tweens().moveWorld(clone, self->_Slot(static_cast<int>(index) / 13), home);
  self->_Turn(clone, home);
  co_await eng::waitSeconds(time * 19.0f / (n + 20.0f));
  clone.setDrawOrder(clone.drawOrder() - static_cast<int>(index));
  self->count += 1;
}

// Does nothing unless a celebration is running and the model confirms the win. Flights are stopped
// before the dialog opens, and the score comes from _currentScore because the routine's own copy
// is out of reach here.
void SPIWinEffect::SkipButton() {
  if (!IsRunning() || !_SPIGamePlayManagerUI || !_SPIGamePlayManagerUI->Model().CheckWin()) return;
  _StopFlights();
  _ShowSkip(false);
  _EndInDialog(_currentScore);
}

// With fewer than 100 clones, as before any are made, nothing is rescaled. The argument is unused:
// _ScaleClone asks the controller, which must already hold the new resolution.
void SPIWinEffect::UpdateScale(Resolution) {
  if (_listGO.size() < 100) return;
  UpdateScaleEffect();
  for (eng::SceneObject* clone : _listGO) _ScaleClone(*clone);
}

// The common end of every route, whether finished, skipped or not celebrated. The score display is
// updated before the dialog is asked for, so it is right even on a screen without one.
void SPIWinEffect::_EndInDialog(int score) {
  if (!_SPIGamePlayManagerUI) return;
  _SPIGamePlayManagerUI->UpdateScoreCount(score);
  if (_SPIGamePlayManagerUI->Hooks.ShowWin) _SPIGamePlayManagerUI->Hooks.ShowWin("YOU WIN", score);
  else eng::log("SPIWinEffect: no win dialog on this screen");
}

}  // namespace VOK::SPIDER
