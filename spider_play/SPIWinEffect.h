#pragma once
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "layout/Resolution.h"
#include "play/WinEffectBase.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

enum class SPINameEffectWin : int { Star = 0, Heart = 1, Square = 2, Circle = 3 };

// The Spider win celebration: the 104 cards of the completed runs fly out along a star, a heart,
// a square or a circle, then the "YOU WIN" dialog opens; the skip button (or turning the device)
// ends it at once.
class SPIWinEffect : public PLAY::WinEffectBase {
 public:
  static constexpr int kCardCount = 104;

  SPIWinEffect() : SPIWinEffect(nlohmann::json::object()) {}
  explicit SPIWinEffect(const nlohmann::json& params) : PLAY::WinEffectBase(params) {}

  void StartEffect(SPINameEffectWin effect, int score);
  void SkipButton() override;
  void UpdateScale(Resolution resolution);
  static float TimeEachObject(SPINameEffectWin effect);
  // The seconds from the start to the dialog, without a skip.
  static float Length(SPINameEffectWin effect);

 protected:
  void Hook() override;

 private:
  static eng::Routine _Effect(SPIWinEffect* self, SPINameEffectWin effect, int score);
  static eng::Routine _PathFlight(SPIWinEffect* self, std::size_t index, float time);
  static eng::Routine _OutAndBackFlight(SPIWinEffect* self, std::size_t index, int indexPos, float time);
  static eng::Routine _CirclingFlight(SPIWinEffect* self, std::size_t index, float time);
  void _CloneCards(SPINameEffectWin effect);
  void _ScaleClone(eng::SceneObject& clone);
  eng::Vec2 _Slot(int run) const;
  void _EndInDialog(int score);

  SPIGamePlayManagerUI* _SPIGamePlayManagerUI = nullptr;
  SPINameEffectWin _effectUsing = SPINameEffectWin::Circle;
  std::vector<eng::SceneObject*> _listObjectToClone;
  std::vector<int> _indexPos;
  int _layerStart = 0;
};

}  // namespace VOK::SPIDER
