#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK::PLAY {

// What the two games' win celebrations share: the flying-card template, the skip button, the
// four shapes of the play scene (Star 0, Heart 1, Square 2, Circle 3) with their paths and
// scales, the flights along a path and the turns, and the stop of every running flight.
// Params, paths below the root layer: "card" (default "WinCard"), "skip" ("SkipEffect"),
// "parentCard" (the object whose scale sizes the flying cards; empty for the root layer).
class WinEffectBase : public eng::Component {
 public:
  static constexpr int kShapeCount = 4;
  static constexpr float kToStart = 0.2f;

  WinEffectBase() : WinEffectBase(nlohmann::json::object()) {}
  explicit WinEffectBase(const nlohmann::json& params);

  virtual void SkipButton() = 0;
  void UpdateScaleEffect();

  bool IsRunning() const { return static_cast<bool>(_effectRoutine); }
  const std::vector<eng::SceneObject*>& GetClones() const { return _listGO; }
  const std::vector<eng::Vec2>& GetPathPoint() const { return _pathPoint; }
  eng::SceneObject* GetPath() const { return _path; }
  eng::SceneObject* GetShapeObject(int shape) const;
  eng::SceneObject* GetSkipButton() const { return _skipEffectButton; }
  int GetCount() const { return count; }

 protected:
  void awake() override;
  void start() override;
  // Lets the game's play controller reach the celebration; called at the end of awake.
  virtual void Hook() {}

  // Takes the shape's path: its vertex count, its first point and the points to fly through
  // (from vertex 1 when skipFirst, else from vertex 0).
  void _TakePath(int shape, bool skipFirst);
  // Starts the clone's flight along the shape over the time (a straight hold when no path).
  void _FlyPath(eng::SceneObject& clone, float time);
  void _Turn(eng::SceneObject& clone, float time);
  void _ShowSkip(bool value);
  // Stops the celebration routine and every card flight and hides the clones.
  void _StopFlights();

  std::string _cardPath, _skipPath, _parentPath;
  eng::SceneObject* _card = nullptr;
  eng::SceneObject* _skipEffectButton = nullptr;
  eng::SceneObject* _parentCard = nullptr;
  std::vector<eng::SceneObject*> _shapes;
  eng::SceneObject* _path = nullptr;
  float sizePoint = 0.0f;
  eng::Vec2 _positionStart;
  std::vector<eng::Vec2> _pathPoint;
  std::vector<eng::SceneObject*> _listGO;
  int count = 0;
  int _currentScore = 0;
  eng::RoutineHandle _effectRoutine;
  std::vector<eng::RoutineHandle> _cardRoutines;
};

}  // namespace VOK::PLAY
