/*
 * Holds the common machinery of a card-flight celebration, which a derived class drives. The awake
 * step resolves the template, skip button and scale parent and then calls Hook; the shapes arrive
 * only in start, so nothing that needs them can run earlier. A flight first needs _TakePath, which
 * fills the shared start point and point list, and then _FlyPath and _Turn for a clone.
 * _StopFlights ends the routines and tweens but leaves the clones in _listGO, inactive.
 */
#include "play/WinEffectBase.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/PathShape.h"
#include "layout/Resolution.h"
#include "layout/WinEffectScale.h"
#include "play/BoardMirror.h"
#include "play/PlaySound.h"
#include "shell/AllGameController.h"

namespace VOK::PLAY {

WinEffectBase::WinEffectBase(const nlohmann::json& params)
    : _cardPath(params.value("card", std::string("WinCard"))),
      _skipPath(params.value("skip", std::string("SkipEffect"))),
      _parentPath(params.value("parentCard", std::string())) {}

void WinEffectBase::awake() {
  _card = object().find(_cardPath);
  if (!_card) eng::log("WinEffect: no flying-card template at " + _cardPath);
  _skipEffectButton = object().find(_skipPath);
  if (_skipEffectButton && _skipEffectButton->button()) {
    _skipEffectButton->button()->onClick.add([this] {
      PlayEffect(Sound::ButtonClick);
      SkipButton();
    });
  } else {
    eng::log("WinEffect: no skip button at " + _skipPath);
  }
  // An empty path means the root layer by choice, so only a named parent that is missing gets
  // logged. Either way _parentCard is not null once awake is done.
  _parentCard = _parentPath.empty() ? &object() : object().find(_parentPath);
  if (!_parentCard) {
    eng::log("WinEffect: no card parent at " + _parentPath + "; the root layer sizes the cards");
    _parentCard = &object();
  }
  Hook();
}

void WinEffectBase::start() {
  // The list gets its full length even without a root controller, so a shape that was not found is
  // a null entry, which GetShapeObject hands on to its caller.
  _shapes.assign(kShapeCount, nullptr);
  if (AllGameController* root = AllGameController::CurrentInstance())
    for (int shape = 0; shape < kShapeCount; ++shape) _shapes[static_cast<std::size_t>(shape)] = root->GetEffectWin(shape);
  for (eng::SceneObject* shape : _shapes)
    if (!shape) {
      eng::log("WinEffect: the play scene lacks one of the four celebration shapes");
      break;
    }
  _ShowSkip(false);
}

eng::SceneObject* WinEffectBase::GetShapeObject(int shape) const {
  return shape >= 0 && shape < static_cast<int>(_shapes.size()) ? _shapes[static_cast<std::size_t>(shape)] : nullptr;
}

// With skipFirst, a shape of 10 vertices gives 9 flight points, while sizePoint stays 10 and
// _positionStart is still vertex 0. Without a path the point list stays empty, so _FlyPath starts
// no path tween.
void WinEffectBase::_TakePath(int shape, bool skipFirst) {
  _path = GetShapeObject(shape);
  _pathPoint.clear();
  const auto* path = _path ? _path->getComponent<eng::PathShape>() : nullptr;
  if (!path) {
    eng::log("WinEffect: the celebration shape has no path; the cards fly to its centre");
    sizePoint = 0.0f;
    _positionStart = _path ? _path->worldPosition() : object().worldPosition();
    return;
  }
  const std::size_t n = path->vertexCount();
  sizePoint = static_cast<float>(n);
  // The left-handed board flies the shape mirrored about its centre line, the other way round.
  const bool mirrored = BoardMirror::LeftHanded();
  const float centre = _path->worldPosition().x;
  const auto point = [&](std::size_t i) {
    const eng::Vec2 p = path->worldVertex(i);
    return mirrored ? BoardMirror::MirrorAbout(p, centre) : p;
  };
  _positionStart = point(0);
  for (std::size_t i = skipFirst ? 1 : 0; i < n; ++i) _pathPoint.push_back(point(i));
}

// The move out to the shape's first point ends in this frame; it is completed first, so that the
// flight starts exactly on the shape.
void WinEffectBase::_FlyPath(eng::SceneObject& clone, float time) {
  eng::TweenManager& tweens = engine().tweens();
  tweens.stop(clone, eng::TweenProperty::Position, true);
  if (!_pathPoint.empty()) tweens.path(clone, _pathPoint, time).setEase(eng::Ease::Linear);
}

void WinEffectBase::_Turn(eng::SceneObject& clone, float time) {
  const eng::Vec3 now = clone.localRotation();
  // One full turn relative to the present angle, so the card ends as it began: from 30 degrees the
  // target is -330, or 390 on the left-handed board.
  const float turn = BoardMirror::LeftHanded() ? 360.0f : -360.0f;
  engine().tweens().rotate(clone, {now.x, now.y, now.z + turn}, time).setEase(eng::Ease::Linear);
}

void WinEffectBase::_ShowSkip(bool value) {
  if (!_skipEffectButton) return;
  if (_skipEffectButton->button()) _skipEffectButton->button()->setEnabled(value);
  _skipEffectButton->setActive(value);
}

void WinEffectBase::_StopFlights() {
  // The routines go before the tweens, since one still running could start another tween on a
  // clone that was already stopped.
  stopRoutine(_effectRoutine);
  for (eng::RoutineHandle& routine : _cardRoutines) stopRoutine(routine);
  _cardRoutines.clear();
  // IsRunning tests this handle, so it is emptied here to report the celebration as over.
  _effectRoutine = {};
  for (eng::SceneObject* clone : _listGO) {
    engine().tweens().stop(*clone, false);
    clone->setActive(false);
  }
}

// Reads the view's size at each call, so it has to run again after the size changes, and after
// start, since the shapes are null until then.
void WinEffectBase::UpdateScaleEffect() {
  const eng::View& view = engine().view();
  const Resolution resolution =
      ResolutionOf(static_cast<float>(view.screenWidth()), static_cast<float>(view.screenHeight()));
  for (int shape = 0; shape < kShapeCount; ++shape) WinEffectScale::Apply(GetShapeObject(shape), resolution, shape);
}

}  // namespace VOK::PLAY
