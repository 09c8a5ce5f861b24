#include "solitaire_play/SOLWinEffect.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "play/Motion.h"
#include "solitaire_play/SOLCompletePosition.h"
#include "solitaire_play/SOLScreenLookup.h"
#include "solitaire_play/SOLSound.h"

// Start, skip, cloning and scaling; the card flights are in SOLWinEffectFlights.cpp.
namespace VOK::SOLITAIRE {

void SOLWinEffect::Hook() {
  _SOLGamePlayManager = FindPlayManager(engine(), "SOLWinEffect");
  if (!_SOLGamePlayManager) return;
  SOLScreenHooks& hooks = _SOLGamePlayManager->Hooks;
  hooks.StartWinEffect = [this](SOLEffect effect, int score) { StartEffect(effect, score); };
  hooks.SkipWinEffect = [this] { SkipButton(); };
  hooks.UpdateWinEffectScale = [this](Resolution resolution) { UpdateScale(resolution); };
}

void SOLWinEffect::StartEffect(SOLEffect effect, int score) {
  if (eng::SceneObject* square = GetShape(SOLEffect::Square)) square->setLocalRotation({});
  UpdateScaleEffect();
  _currentScore = score;
  const int kind = static_cast<int>(effect);
  if (kind < 0 || kind >= kEffectCount) {
    // No shape to fly: the win dialog opens straight away rather than waiting on a skip.
    eng::log("SOLWinEffect: no celebration " + std::to_string(kind) + "; showing the result");
    _EndInDialog(score);
    return;
  }
  if (!PLAY::Motion::Celebrates()) {
    _EndInDialog(score);
    return;
  }
  if (IsRunning()) {
    eng::log("SOLWinEffect: a celebration is already running");
    return;
  }
  // The star and the heart leave from their first point; the square and the circle pass it again.
  _TakePath(kind, effect == SOLEffect::Star || effect == SOLEffect::Heart);
  _effectRoutine = startRoutine(_Effect(this, effect, score));
  _ShowSkip(true);
}

void SOLWinEffect::SkipButton() {
  if (!IsRunning()) return;
  _StopFlights();
  _ShowSkip(false);
  _EndInDialog(_currentScore);
}

void SOLWinEffect::_EndInDialog(int score) {
  if (!_SOLGamePlayManager) return;
  if (_SOLGamePlayManager->Hooks.ShowWin) _SOLGamePlayManager->Hooks.ShowWin("YOU WIN", score);
  else eng::log("SOLWinEffect: no win dialog on this screen");
  _SOLGamePlayManager->UpdateScore(score);
}

// ---- cloning and scale

void SOLWinEffect::_CloneCards() {
  if (!_card || !_SOLGamePlayManager) return;
  SOLGamePlayManager& manager = *_SOLGamePlayManager;
  for (int p = 0; p < kCardCount; ++p) {
    const auto slot = static_cast<SOLCompletePosition>(p % kCompleteCount);
    eng::SceneObject* card = manager.GetLastObjectInComplete(slot);
    if (!card || !manager.CardOf(card)) {
      eng::log("SOLWinEffect: foundation " + std::to_string(p % kCompleteCount) + " ran out of cards");
      continue;
    }
    eng::SceneObject& clone = engine().instantiate(*_card, _parentCard);
    clone.setName("WinCard" + std::to_string(p));
    clone.setActive(true);
    card->setActive(false);
    _ScaleClone(clone);
    _listGO.push_back(&clone);
    clone.setDrawOrder(599 - p);
    clone.setWorldPosition(card->worldPosition());
    clone.setSprite(card->sprite());
    manager.RemoveObjectComplete(slot, card);
  }
}

// The clone keeps the template's size and takes its scale from _parentCard, under which it stays.
void SOLWinEffect::_ScaleClone(eng::SceneObject& clone) {
  if (clone.parent() != _parentCard) clone.setParent(_parentCard, true);
  clone.setSize(_card->size());
  clone.setLocalScale(kCardScale);
}

void SOLWinEffect::UpdateScale(Resolution) {
  if (_listGO.size() < 50) return;
  UpdateScaleEffect();
  for (eng::SceneObject* clone : _listGO) _ScaleClone(*clone);
}

}  // namespace VOK::SOLITAIRE
