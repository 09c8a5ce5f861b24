#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "layout/Resolution.h"
#include "solitaire_play/SOLEffect.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// The win celebration: the 52 foundation cards fly out one after the other along a star, a
// heart, a square or a circle, then the "YOU WIN" dialog opens; the skip button (or turning the
// device) ends it at once. The shapes are the play scene's four path objects; the flights are
// tweens. Lives on the screen's root layer, next to the play controller, whose celebration
// entries it fills. Params, paths below the root layer: "card" (the flying-card template,
// default "WinCard"), "skip" (the skip button, "SkipEffect"), "parentCard" (the object whose
// scale sizes the flying cards; empty for the root layer).
class SOLWinEffect : public eng::Component {
 public:
  static constexpr int kCardCount = 52;
  static constexpr float timeEachObject = 6.0f;
  static constexpr float kCardGap = 0.08f;
  static constexpr float kToStart = 0.2f;
  // The flying card's size is 230 x 330 layout units at this scale of _parentCard.
  static constexpr float kCardScale = 0.4f;

  SOLWinEffect() : SOLWinEffect(nlohmann::json::object()) {}
  explicit SOLWinEffect(const nlohmann::json& params);

  void StartEffect(SOLEffect effect, int score);
  void SkipButton();
  void UpdateScale(Resolution resolution);
  void UpdateScaleEffect();

  bool IsRunning() const { return static_cast<bool>(_effectRoutine); }
  const std::vector<eng::SceneObject*>& GetClones() const { return _listGO; }
  const std::vector<eng::Vec2>& GetPathPoint() const { return _pathPoint; }
  eng::SceneObject* GetPath() const { return _path; }
  eng::SceneObject* GetShape(SOLEffect effect) const;
  eng::SceneObject* GetSkipButton() const { return _skipEffectButton; }
  int GetCount() const { return count; }

 protected:
  void awake() override;
  void start() override;

 private:
  static eng::Routine _Effect(SOLWinEffect* self, SOLEffect effect, int score);
  static eng::Routine _PathFlight(SOLWinEffect* self, std::size_t index);
  static eng::Routine _OutAndBackFlight(SOLWinEffect* self, std::size_t index);
  static eng::Routine _CirclingFlight(SOLWinEffect* self, std::size_t index);
  eng::Routine _Flight(SOLEffect effect, std::size_t index);
  void _TakePath(SOLEffect effect);
  void _CloneCards();
  void _ScaleClone(eng::SceneObject& clone);
  // Where foundation index mod 4 lies now: its top card, or its placeholder once empty.
  eng::Vec2 _Foundation(std::size_t index) const;
  // Starts the clone's flight along the shape over the time (a straight hold when no path).
  void _FlyPath(eng::SceneObject& clone, float time);
  void _Turn(eng::SceneObject& clone, float time);
  void _ShowSkip(bool value);
  void _EndInDialog(int score);

  std::string _cardPath, _skipPath, _parentPath;
  eng::SceneObject* _card = nullptr;
  eng::SceneObject* _skipEffectButton = nullptr;
  eng::SceneObject* _parentCard = nullptr;
  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
  eng::SceneObject* _starEffect = nullptr;
  eng::SceneObject* _heartEffect = nullptr;
  eng::SceneObject* _squareEffect = nullptr;
  eng::SceneObject* _circleEffect = nullptr;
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

}  // namespace VOK::SOLITAIRE
