#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "shell/ReplayControl.h"

namespace eng {
class SceneObject;
}

namespace VOK {

// The small bar shown while a stored solution plays: pause/resume, one step while paused, the
// three speeds and leave. Pausing stops the screen's time at once (every card stops where it is);
// a speed chosen takes effect at the next step, which the replay starts with BeginStep().
// Params, paths below the controller's object: "bar" (default "ReplayBar"); the buttons below
// the bar "pause", "step", "speeds" (three), "leave"; "fullSpeed", the game's replay speed (5).
class ReplayBar : public eng::Component {
 public:
  ReplayBar() : ReplayBar(nlohmann::json::object()) {}
  explicit ReplayBar(const nlohmann::json& params);

  void Show(bool value);
  bool IsShown() const;
  void TogglePause();
  void Step();
  void SetSpeed(int index);
  void Leave();

  // The replay's side: true when the next step may start now; the time scale is set to stop the
  // screen while it may not. BeginStep sets the time scale of the step that starts.
  bool MayPlayNext();
  void BeginStep();
  // At the end of the replay: the chosen speed, so the celebration is not left paused.
  void EndReplay();

  void SetLeaveHandler(std::function<void()> leave) { _onLeave = std::move(leave); }
  const ReplayControl& Control() const { return _control; }

 protected:
  void awake() override;

 private:
  eng::SceneObject* Find(const std::string& path) const;
  void Bind(eng::SceneObject* button, std::function<void()> action);
  void ApplyTimeScale();
  void Mark();

  std::string _barPath, _pausePath, _stepPath, _leavePath;
  std::vector<std::string> _speedPaths;
  ReplayControl _control;
  eng::SceneObject* _bar = nullptr;
  eng::SceneObject* _pause = nullptr;
  eng::SceneObject* _step = nullptr;
  std::vector<eng::SceneObject*> _speeds;
  std::function<void()> _onLeave;
};

}  // namespace VOK
