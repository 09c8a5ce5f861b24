#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "shell/PlayerOptions.h"
#include "solitaire_play/SOLRules.h"

namespace eng {
class SceneObject;
}

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// Deal numbers on the Klondike screen: the number of the deal in play, small on the board and
// on the win board; "Play deal…" (the digit popup on the same object) deals the deal of a
// number; "Restart this deal" deals the deal in play again from its start. Params: "label", the
// board's deal text below the play controller's object (default "Header/Deal"); "winLabel", the
// win board's deal text below the message popup's object (default "Window/Panel/Deal").
class SOLDealChoice : public eng::Component {
 public:
  SOLDealChoice() : SOLDealChoice(nlohmann::json::object()) {}
  explicit SOLDealChoice(const nlohmann::json& params);

  // A new game of library deal index of a rule, by reloading the screen; the game in play, if
  // started, is abandoned.
  void PlayDeal(SOLRules rules, int index);
  // False, with the message to show, for a number of no deal.
  bool PlayNumber(std::int32_t number, std::string& message);
  // False (logged) for a shuffled deal, which cannot be dealt again.
  bool RestartDeal();
  // The text of the board's label: "Deal 130042", or empty for a deal without a number.
  std::string LabelText() const;
  void Refresh();

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

 private:
  static eng::Routine _RefreshAfterStart(SOLDealChoice* self);
  void _WrapWinBoard();
  void _ShowOnWinBoard(bool show);
  void _OnOptionChanged(PlayerOption option, bool) {
    if (option == PlayerOption::DealNumber) Refresh();
  }

  std::string _labelPath, _winLabelPath;
  SOLGamePlayManager* _manager = nullptr;
  eng::SceneObject* _label = nullptr;
  eng::SceneObject* _winLabel = nullptr;
};

}  // namespace VOK::SOLITAIRE
