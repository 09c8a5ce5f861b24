/*
 * Turns the replay bar's buttons into changes of _control and of the engine's time scale.
 * MayPlayNext answers whether another move may start, BeginStep puts the speed on the clock for
 * it, and EndReplay resumes the control and hides the bar. Without a bar object these methods
 * still drive _control and the clock.
 */
#include "shell/ReplayBar.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/ButtonMark.h"
#include "shell/SoundController.h"

namespace VOK {

ReplayBar::ReplayBar(const nlohmann::json& params)
    : _barPath(params.value("bar", std::string("ReplayBar"))),
      _pausePath(params.value("pause", std::string("Pause"))),
      _stepPath(params.value("step", std::string("Step"))),
      _leavePath(params.value("leave", std::string("Leave"))),
      _speedPaths(params.value("speeds", std::vector<std::string>{"Speed1", "Speed2", "SpeedFull"})),
      _control(params.value("fullSpeed", 5.0f)) {}

eng::SceneObject* ReplayBar::Find(const std::string& path) const {
  eng::SceneObject* found = _bar ? _bar->find(path) : nullptr;
  if (!found) eng::log("ReplayBar: missing " + path + " below " + _barPath);
  return found;
}

// A missing button was already logged by Find, so it is passed over here.
void ReplayBar::Bind(eng::SceneObject* button, std::function<void()> action) {
  if (!button || !button->button()) return;
  button->button()->onClick.add([action = std::move(action)] {
    SoundController::Play(Sound::ButtonClick);
    action();
  });
}

void ReplayBar::awake() {
  _bar = object().find(_barPath);
  if (!_bar) {
    eng::log("ReplayBar: no bar at " + _barPath);
    return;
  }
  _pause = Find(_pausePath);
  _step = Find(_stepPath);
  Bind(_pause, [this] { TogglePause(); });
  Bind(_step, [this] { Step(); });
  Bind(Find(_leavePath), [this] { Leave(); });
  for (std::size_t i = 0; i < _speedPaths.size(); ++i) {
    // A missing button still takes its slot as null, so that position i in _speeds keeps matching
    // the index given to SetSpeed.
    _speeds.push_back(Find(_speedPaths[i]));
    Bind(_speeds.back(), [this, i] { SetSpeed(static_cast<int>(i)); });
  }
  _bar->setActive(false);
  // Sets the first icon and speed mark here, since Show only switches the bar on and off.
  Mark();
}

void ReplayBar::Show(bool value) {
  if (_bar) _bar->setActive(value);
}

bool ReplayBar::IsShown() const { return _bar && _bar->activeSelf(); }

void ReplayBar::TogglePause() {
  _control.TogglePause();
  ApplyTimeScale();
  Mark();
}

void ReplayBar::Step() {
  _control.Step();
  ApplyTimeScale();
}

// The clock is not touched here: a new speed reaches it at the next BeginStep, ApplyTimeScale or
// EndReplay.
void ReplayBar::SetSpeed(int index) {
  _control.SetSpeed(index);
  Mark();
}

void ReplayBar::Leave() {
  Show(false);
  // The clock returns to 1 before the callback, so what _onLeave runs does not start at replay
  // speed.
  engine().time().setTimeScale(1.0f);
  if (_onLeave) _onLeave();
}

bool ReplayBar::MayPlayNext() {
  if (_control.MayPlayNext()) return true;
  // A refusal also puts the control's time scale on the clock, so this is more than a query.
  ApplyTimeScale();
  return false;
}

void ReplayBar::BeginStep() {
  _control.StepStarted();
  engine().time().setTimeScale(_control.Speed());
}

// The clock takes the selected speed here, not 1 as in Leave, and _onLeave is not called.
void ReplayBar::EndReplay() {
  _control.Resume();
  engine().time().setTimeScale(_control.Speed());
  Show(false);
}

void ReplayBar::ApplyTimeScale() { engine().time().setTimeScale(_control.TimeScale()); }

// The pause button shows what it does next; the speed in force is marked.
void ReplayBar::Mark() {
  if (eng::SceneObject* icon = _pause ? _pause->find("Icon") : nullptr)
    icon->setSprite(_control.IsPaused() ? "icon_play" : "icon_pause");
  // The step button can be used only while the replay is paused.
  if (_step && _step->button()) _step->button()->setInteractable(_control.IsPaused());
  ButtonMark::MarkOnly(_speeds, _control.SpeedIndex());
}

}  // namespace VOK
