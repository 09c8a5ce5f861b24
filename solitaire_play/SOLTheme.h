#pragma once
#include <nlohmann/json.hpp>

#include "play/GameThemePopup.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// The Klondike screen's card-back popup: Klondike keeps its own choice.
class SOLTheme : public PLAY::GameThemePopup<SOLGamePlayManager> {
 public:
  SOLTheme();
  explicit SOLTheme(const nlohmann::json& params);

 protected:
  int StoredCardBack() const override;
  void StoreCardBack(int index) override;
};

}  // namespace VOK::SOLITAIRE
