#pragma once
#include <nlohmann/json.hpp>

#include "play/GameThemePopup.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// The Spider screen's card-back popup: Spider keeps its own choice.
class SPITheme : public PLAY::GameThemePopup<SPIGamePlayManagerUI> {
 public:
  SPITheme();
  explicit SPITheme(const nlohmann::json& params);

 protected:
  int StoredCardBack() const override;
  void StoreCardBack(int index) override;
};

}  // namespace VOK::SPIDER
