#pragma once
#include <cstdint>

#include <nlohmann/json.hpp>

#include "play/DealChoice.h"
#include "spider/SPIType.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// Deal numbers on the Spider screen (PLAY::DealChoice): the numbers of every suit count's deals;
// a number of another suit count deals a game of that suit count. The labels default to
// "Deal" below the play controller (above the bottom panel in portrait, in the header in
// landscape) and "Window/Panel/Deal" below the new-game dialog.
class SPIDealChoice : public PLAY::DealChoice {
 public:
  SPIDealChoice() : SPIDealChoice(nlohmann::json::object()) {}
  explicit SPIDealChoice(const nlohmann::json& params);

  // A new game of library deal index of a suit count, on a fresh screen.
  void PlayDeal(SPIType type, int index);

 protected:
  void awake() override;
  std::optional<std::int32_t> CurrentNumber() override;
  bool DealOnNewScreen(std::int32_t number) override;
  eng::SceneObject* BoardRoot() override;
  eng::SceneObject* WinBoardRoot() override;
  void WrapWinBoard() override;

 private:
  SPIGamePlayManagerUI* _ui = nullptr;
};

}  // namespace VOK::SPIDER
