#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// Points out one possible move by enlarging and lighting the card that could go (with the cards
// lying on it), or the stock when turning cards is the only way on; with nothing left it opens the
// "NO MORE MOVE" dialog. Runs on the hint button and by itself after 30 s without input.
// When the winnability worker holds a winning line and every move of the chosen card is proven
// to lose the game (within kLineCheckBudget expansions), the hint points at the line's first move.
// Param "hintButton": the button below the screen's object (default "PaneBot/Hint").
class SOLHint : public eng::Component {
 public:
  static constexpr int kIdleSeconds = 30;
  static constexpr float kHintTime = 0.3f;
  static constexpr std::int64_t kLineCheckBudget = 200'000;

  SOLHint() : SOLHint(nlohmann::json::object()) {}
  explicit SOLHint(const nlohmann::json& params);

  void Hint();
  // The same search and display; the hinted object, or null when nothing was found.
  eng::SceneObject* Hint(bool haveReturn);
  // Stops the idle countdown and starts a new one.
  void RestartAutoHint();
  void StopAutoHint();
  static eng::Routine _CountTimeToHint(SOLHint* self);
  // The hint button takes input or not (off while the board plays by itself).
  void SetButtonInteractable(bool value);
  // Whether the last hint shown was the winning line's first move, and how many were.
  bool LastFromLine() const { return _lastFromLine; }
  int LineHints() const { return _lineHints; }
  eng::SceneObject* GetHintButton() const { return _hintButton; }

 protected:
  void awake() override;
  void onDisable() override;

 private:
  SOLGamePlayManager& _Manager() const { return *_SOLGamePlayManager; }
  eng::SceneObject* _FoundationMove() const;
  eng::SceneObject* _ColumnMove() const;
  eng::SceneObject* _StockMove();
  void _Enlarge(eng::SceneObject& obj);
  // The object the hint lights: the heuristic's, or the line's lead when the rule says so.
  eng::SceneObject* _Choose(eng::SceneObject* heuristic);
  bool _LosesEveryWay(const eng::SceneObject* obj) const;
  eng::SceneObject* _LeadOf(std::uint8_t action) const;
  bool _InDeckArea(const eng::SceneObject* obj) const;
  void _PointAtDeck(eng::SceneObject* obj);
  void _Show();

  std::string _hintButtonPath;
  eng::SceneObject* _hintButton = nullptr;
  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
  eng::RoutineHandle _countTimeToHint;
  bool _lastFromLine = false;
  int _lineHints = 0;
};

}  // namespace VOK::SOLITAIRE
