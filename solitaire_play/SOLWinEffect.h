#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "play/WinEffectBase.h"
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
class SOLWinEffect : public PLAY::WinEffectBase {
 public:
  static constexpr int kCardCount = 52;
  static constexpr float timeEachObject = 6.0f;
  static constexpr float kCardGap = 0.08f;
  static constexpr float kToStart = PLAY::WinEffectBase::kToStart;
  // The flying card's size is 230 x 330 layout units at this scale of _parentCard.
  static constexpr float kCardScale = 0.4f;

  SOLWinEffect() : SOLWinEffect(nlohmann::json::object()) {}
  explicit SOLWinEffect(const nlohmann::json& params) : PLAY::WinEffectBase(params) {}

  void StartEffect(SOLEffect effect, int score);
  void SkipButton() override;
  void UpdateScale(Resolution resolution);

  eng::SceneObject* GetShape(SOLEffect effect) const { return GetShapeObject(static_cast<int>(effect)); }

 protected:
  void Hook() override;

 private:
  static eng::Routine _Effect(SOLWinEffect* self, SOLEffect effect, int score);
  static eng::Routine _PathFlight(SOLWinEffect* self, std::size_t index);
  static eng::Routine _OutAndBackFlight(SOLWinEffect* self, std::size_t index);
  static eng::Routine _CirclingFlight(SOLWinEffect* self, std::size_t index);
  eng::Routine _Flight(SOLEffect effect, std::size_t index);
  void _CloneCards();
  void _ScaleClone(eng::SceneObject& clone);
  // Where foundation index mod 4 lies now: its top card, or its placeholder once empty.
  eng::Vec2 _Foundation(std::size_t index) const;
  void _EndInDialog(int score);

  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
};

}  // namespace VOK::SOLITAIRE
