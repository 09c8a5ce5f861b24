#pragma once
#include <utility>

#include "engine/core/Event.h"
#include "engine/scene/SceneService.h"
#include "layout/Resolution.h"

namespace VOK {

using EventChangeResolution = eng::Event<bool>;
using EventUpdateResolution = eng::Event<Resolution>;

// Watches the screen size once per frame and, when it has changed, announces it in a fixed order:
// ChangeAllGameResolution(true), ChangeGameResolution(true), then UpdateResolution(orientation).
// The size at creation is taken as known, so no event reports the starting orientation.
class GameResolutionChange : public eng::SceneService<GameResolutionChange> {
 public:
  static constexpr const char* kObjectName = "GameResolutionChange";

  EventChangeResolution ChangeAllGameResolution;
  EventChangeResolution ChangeGameResolution;
  EventUpdateResolution UpdateResolution;

  Resolution GetResolution() const { return _resolution; }
  std::pair<float, float> GetCurrentResolution() const { return _currentResolution; }

 protected:
  void awake() override;
  void update() override;

 private:
  std::pair<float, float> _currentResolution{0.0f, 0.0f};
  Resolution _resolution = Resolution::Portrait;
};

}  // namespace VOK
