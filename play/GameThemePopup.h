#pragma once
#include <string>
#include <utility>

#include "engine/core/Event.h"
#include "play/ScreenLookup.h"
#include "shell/ThemePopupBase.h"

namespace VOK::PLAY {

// A game screen's card-back popup. The choice is the game's own (the menu and the other game keep
// theirs) and is announced to the board's controller (its _UpdateCardBack), which re-skins the
// stock and the face-down cards; the controller listens while the popup is enabled. Each game
// says where its choice is kept and names its controller for the log.
template <class Controller>
class GameThemePopup : public ThemePopupBase {
 public:
  GameThemePopup(const nlohmann::json& params, std::string who, std::string what)
      : ThemePopupBase(params), _who(std::move(who)), _what(std::move(what)) {}

  void CardBack(int index) override {
    if (index >= 0 && index < static_cast<int>(CardBackCount())) UpdateCardBack.raise(index);
    ThemePopupBase::CardBack(index);
  }

  // The chosen card-back index.
  eng::Event<int> UpdateCardBack;

 protected:
  void onEnable() override {
    _controller = FindScreenController<Controller>(engine(), _who, _what);
    if (_controller) UpdateCardBack.subscribe(_controller, &Controller::_UpdateCardBack);
  }
  void onDisable() override {
    if (_controller) UpdateCardBack.unsubscribe(_controller, &Controller::_UpdateCardBack);
    _controller = nullptr;
  }

 private:
  std::string _who, _what;
  Controller* _controller = nullptr;
};

}  // namespace VOK::PLAY
