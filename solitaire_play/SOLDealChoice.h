#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "play/DealChoice.h"
#include "solitaire_play/SOLRules.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// Deal numbers on the Klondike screen (PLAY::DealChoice): the numbers of both draw rules' deals;
// a number of the other rule deals that rule's game. The labels default to "Header/Deal" below the
// play controller and "Window/Panel/Deal" below the message popup.
class SOLDealChoice : public PLAY::DealChoice {
 public:
  SOLDealChoice() : SOLDealChoice(nlohmann::json::object()) {}
  explicit SOLDealChoice(const nlohmann::json& params);

  // A new game of library deal index of a rule, by reloading the screen; the game in play, if
  // started, is abandoned.
  void PlayDeal(SOLRules rules, int index);

 protected:
  void awake() override;
  std::optional<std::int32_t> CurrentNumber() override;
  bool DealOnNewScreen(std::int32_t number) override;
  eng::SceneObject* BoardRoot() override;
  eng::SceneObject* WinBoardRoot() override;
  void WrapWinBoard() override;

 private:
  SOLGamePlayManager* _manager = nullptr;
};

}  // namespace VOK::SOLITAIRE
