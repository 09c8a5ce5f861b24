#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "layout/Resolution.h"

namespace VOK::PLAY {

// The bottom button panel. In landscape it slides out of view 10 s after it came into view and
// whenever the board is touched, and its toggle buttons bring it back; in portrait it stays.
// Lives on the screen's root layer, next to the play controller; each game's panel tells its
// controller how to reach it (Hook).
// Params, paths below the root layer: "pane" (default "PaneBot"), "toggles" (the buttons bound
// to the toggle, default ["PaneToggle", "BGButton"]).
class PaneBot : public eng::Component {
 public:
  static constexpr int kHideAfter = 10;
  static constexpr float kMoveTime = 0.2f;

  PaneBot() : PaneBot(nlohmann::json::object()) {}
  explicit PaneBot(const nlohmann::json& params);

  // value false brings the panel into view; true takes it out of view, in landscape only.
  void Show(bool value, bool anim = true);
  // The toggle button: in landscape, into view when out and out when in.
  void Show();
  void Restart();
  void Stop();
  Resolution GetResolution() const;
  // The in-view position for false, the out-of-view position for true (local to the root layer).
  eng::Vec2 GetPositionStay(bool isShowing = false) const;

  bool IsShowing() const { return isShowing; }
  int GetTime() const { return _Time; }
  eng::SceneObject* GetPane() const { return _PaneBot; }

 protected:
  void awake() override;
  void start() override;
  // Lets the game's play controller reach the panel; called at the end of awake.
  virtual void Hook() {}

 private:
  void _MoveToPos(eng::Vec2 position);
  void _PlaceAt(eng::Vec2 position);
  static eng::Routine _HideCountdown(PaneBot* self);

  std::string _panePath;
  std::vector<std::string> _togglePaths;
  eng::SceneObject* _PaneBot = nullptr;
  float _PaneHeight = 0.0f;
  int _Time = 0;
  bool isShowing = true;
  eng::RoutineHandle _countdown;
};

}  // namespace VOK::PLAY
