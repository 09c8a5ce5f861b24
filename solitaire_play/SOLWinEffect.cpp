#include "solitaire_play/SOLWinEffect.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "engine/scene/PathShape.h"
#include "layout/WinEffectScale.h"
#include "shell/AllGameController.h"
#include "solitaire_play/SOLCompletePosition.h"
#include "solitaire_play/SOLScreenLookup.h"
#include "solitaire_play/SOLSound.h"

// Start, skip, cloning and scaling; the card flights are in SOLWinEffectFlights.cpp.
namespace VOK::SOLITAIRE {

SOLWinEffect::SOLWinEffect(const nlohmann::json& params)
    : _cardPath(params.value("card", std::string("WinCard"))),
      _skipPath(params.value("skip", std::string("SkipEffect"))),
      _parentPath(params.value("parentCard", std::string())) {}

void SOLWinEffect::awake() {
  _card = object().find(_cardPath);
  if (!_card) eng::log("SOLWinEffect: no flying-card template at " + _cardPath);
  _skipEffectButton = object().find(_skipPath);
  if (_skipEffectButton && _skipEffectButton->button()) {
    _skipEffectButton->button()->onClick.add([this] {
      PlayEffect(Sound::ButtonClick);
      SkipButton();
    });
  } else {
    eng::log("SOLWinEffect: no skip button at " + _skipPath);
  }
  _parentCard = _parentPath.empty() ? &object() : object().find(_parentPath);
  if (!_parentCard) {
    eng::log("SOLWinEffect: no card parent at " + _parentPath + "; the root layer sizes the cards");
    _parentCard = &object();
  }
  _SOLGamePlayManager = FindPlayManager(engine(), "SOLWinEffect");
  if (!_SOLGamePlayManager) return;
  SOLScreenHooks& hooks = _SOLGamePlayManager->Hooks;
  hooks.StartWinEffect = [this](SOLEffect effect, int score) { StartEffect(effect, score); };
  hooks.SkipWinEffect = [this] { SkipButton(); };
  hooks.UpdateWinEffectScale = [this](Resolution resolution) { UpdateScale(resolution); };
}

void SOLWinEffect::start() {
  if (AllGameController* root = AllGameController::CurrentInstance()) {
    _starEffect = root->GetEffectWin(SOLEffect::Star);
    _heartEffect = root->GetEffectWin(SOLEffect::Heart);
    _squareEffect = root->GetEffectWin(SOLEffect::Square);
    _circleEffect = root->GetEffectWin(SOLEffect::Circle);
  }
  if (!_starEffect || !_heartEffect || !_squareEffect || !_circleEffect)
    eng::log("SOLWinEffect: the play scene lacks one of the four celebration shapes");
  _ShowSkip(false);
}

eng::SceneObject* SOLWinEffect::GetShape(SOLEffect effect) const {
  switch (effect) {
    case SOLEffect::Star: return _starEffect;
    case SOLEffect::Heart: return _heartEffect;
    case SOLEffect::Square: return _squareEffect;
    case SOLEffect::Circle: return _circleEffect;
  }
  return nullptr;
}

void SOLWinEffect::StartEffect(SOLEffect effect, int score) {
  if (_squareEffect) _squareEffect->setLocalRotation({});
  UpdateScaleEffect();
  _currentScore = score;
  const int kind = static_cast<int>(effect);
  if (kind < 0 || kind >= kEffectCount) {
    // No shape to fly: the win dialog opens straight away rather than waiting on a skip.
    eng::log("SOLWinEffect: no celebration " + std::to_string(kind) + "; showing the result");
    _EndInDialog(score);
    return;
  }
  if (IsRunning()) {
    eng::log("SOLWinEffect: a celebration is already running");
    return;
  }
  _TakePath(effect);
  _effectRoutine = startRoutine(_Effect(this, effect, score));
  _ShowSkip(true);
}

void SOLWinEffect::_TakePath(SOLEffect effect) {
  _path = GetShape(effect);
  _pathPoint.clear();
  const auto* shape = _path ? _path->getComponent<eng::PathShape>() : nullptr;
  if (!shape) {
    eng::log("SOLWinEffect: the celebration shape has no path; the cards fly to its centre");
    sizePoint = 0.0f;
    _positionStart = _path ? _path->worldPosition() : object().worldPosition();
    return;
  }
  const std::size_t n = shape->vertexCount();
  sizePoint = static_cast<float>(n);
  _positionStart = shape->worldVertex(0);
  // The star and the heart leave from their first point; the square and the circle pass it again.
  const std::size_t first = effect == SOLEffect::Star || effect == SOLEffect::Heart ? 1 : 0;
  for (std::size_t i = first; i < n; ++i) _pathPoint.push_back(shape->worldVertex(i));
}

void SOLWinEffect::SkipButton() {
  if (!IsRunning()) return;
  stopRoutine(_effectRoutine);
  for (eng::RoutineHandle& routine : _cardRoutines) stopRoutine(routine);
  _cardRoutines.clear();
  for (eng::SceneObject* clone : _listGO) {
    engine().tweens().stop(*clone, false);
    clone->setActive(false);
  }
  _ShowSkip(false);
  _EndInDialog(_currentScore);
}

void SOLWinEffect::_ShowSkip(bool value) {
  if (!_skipEffectButton) return;
  if (_skipEffectButton->button()) _skipEffectButton->button()->setEnabled(value);
  _skipEffectButton->setActive(value);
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

void SOLWinEffect::UpdateScaleEffect() {
  const eng::View& view = engine().view();
  const Resolution resolution =
      ResolutionOf(static_cast<float>(view.screenWidth()), static_cast<float>(view.screenHeight()));
  for (int shape = 0; shape < kEffectCount; ++shape)
    WinEffectScale::Apply(GetShape(static_cast<SOLEffect>(shape)), resolution, shape);
}

}  // namespace VOK::SOLITAIRE
