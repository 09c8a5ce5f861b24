/*
 * Slides the bottom panel in and out of view and hides it again after a countdown. Both the toggle
 * and the countdown end in Show(bool), whose argument is true to take the panel out, so passing
 * isShowing flips the current state. Bringing the panel in restarts the countdown; taking it out
 * does nothing outside landscape, where the panel stays and isShowing remains true.
 */
#include "play/PaneBot.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "play/PlaySound.h"

namespace VOK::PLAY {

PaneBot::PaneBot(const nlohmann::json& params)
    : _panePath(params.value("pane", std::string("PaneBot"))),
      _togglePaths(params.value("toggles", std::vector<std::string>{"PaneToggle", "BGButton"})) {}

void PaneBot::awake() {
  _PaneBot = object().find(_panePath);
  if (!_PaneBot) eng::log("PaneBot: no panel at " + _panePath);
  for (const std::string& path : _togglePaths) {
    eng::SceneObject* toggle = object().find(path);
    if (toggle && toggle->button()) toggle->button()->onClick.add([this] { Show(); });
    else eng::log("PaneBot: no toggle button at " + path);
  }
  Hook();
}

void PaneBot::start() {
  if (_PaneBot) _PaneHeight = _PaneBot->size().y;
  // As isShowing starts out true, a landscape screen slides the panel out here, while a portrait
  // one leaves it in place.
  Show(isShowing, true);
}

Resolution PaneBot::GetResolution() const {
  const eng::View& view = engine().view();
  return ResolutionOf(static_cast<float>(view.screenWidth()), static_cast<float>(view.screenHeight()));
}

// The panel rests on the bottom edge of the root layer when in view and sits just below it when
// out; the result is relative to the panel's anchor point on the root layer.
eng::Vec2 PaneBot::GetPositionStay(bool isShowing) const {
  if (!_PaneBot) return {};
  const float height = object().size().y;
  // Measured from the layer's middle. With a layer 1000 high and a panel of 200, the centre is at
  // -400 in view and at -600 out of view, where the panel's top meets the bottom edge at -500. The
  // return line then shifts this to the anchor: an anchor y of 0 adds 500, giving 100 and -100.
  const float centre = isShowing ? -_PaneHeight * 0.5f - height * 0.5f : _PaneHeight * 0.5f - height * 0.5f;
  return {0.0f, centre - (_PaneBot->anchor().y - 0.5f) * height};
}

void PaneBot::Show(bool value, bool anim) {
  if (!_PaneBot) return;
  // The panel is smaller in landscape, so its height is read again at every placement.
  _PaneHeight = _PaneBot->size().y;
  const bool landscape = GetResolution() == Resolution::Landscape;
  if (!value) {
    if (anim || landscape) _MoveToPos(GetPositionStay(false));
    else _PlaceAt(GetPositionStay(false));
    isShowing = true;
    Restart();
    return;
  }
  if (!landscape) return;
  if (anim) _MoveToPos(GetPositionStay(true));
  else _PlaceAt(GetPositionStay(true));
  isShowing = false;
}

void PaneBot::Show() {
  if (GetResolution() != Resolution::Landscape) return;
  PlayEffect(Sound::ButtonClick);
  Show(isShowing, true);
}

void PaneBot::_MoveToPos(eng::Vec2 position) {
  eng::TweenManager& tweens = engine().tweens();
  tweens.stop(*_PaneBot, eng::TweenProperty::Position, true);
  tweens.move(*_PaneBot, position, kMoveTime);
}

void PaneBot::_PlaceAt(eng::Vec2 position) {
  engine().tweens().stop(*_PaneBot, eng::TweenProperty::Position, false);
  _PaneBot->setLocalPosition(position);
}

void PaneBot::Restart() {
  stopRoutine(_countdown);
  _countdown = startRoutine(_HideCountdown(this));
}

void PaneBot::Stop() { stopRoutine(_countdown); }

eng::Routine PaneBot::_HideCountdown(PaneBot* self) {
  self->_Time = kHideAfter;
  for (;;) {
    const int t = self->_Time;
    self->_Time = t - 1;
    if (t <= 0) break;
    co_await eng::waitSeconds(1.0);
  }
  // Cleared before Restart, which stops whatever routine the handle names and would otherwise stop
  // this one while it is still running.
  self->_countdown = {};
  if (self->isShowing) self->Show(true, true);
  else self->Restart();
}

}  // namespace VOK::PLAY
