#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "shell/PlayerOptions.h"

namespace eng {
class SceneObject;
}

namespace VOK::PLAY {

// Deal numbers on a game screen: the number of the deal in play, small on the board and on the
// win board (both hidden by the deal-number switch, the board's at once); "Play deal…" (the
// digit popup on the same object) deals the deal of a number; "Restart this deal" deals the
// deal in play again from its start. Each game says which numbers are its deals and how a deal
// is dealt. Params: "label", the board's deal text below the play controller's object;
// "winLabel", the win board's deal text below the win board's object.
class DealChoice : public eng::Component {
 public:
  DealChoice(const nlohmann::json& params, const char* label, const char* winLabel);

  // False, with the message to show, for a number of no deal of this game.
  bool PlayNumber(std::int32_t number, std::string& message);
  // False (logged) for a shuffled deal, which cannot be dealt again.
  bool RestartDeal();
  // The text of the board's label: "Deal 130042", or empty for a deal without a number.
  std::string LabelText();
  void Refresh();

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

  // The number of the deal in play; none for a shuffled deal.
  virtual std::optional<std::int32_t> CurrentNumber() = 0;
  // A new game of the deal of a number on a fresh screen (the game in play, if started, is
  // abandoned); false, changing nothing, for a number of no deal of this game.
  virtual bool DealOnNewScreen(std::int32_t number) = 0;
  // The play controller's and the win board's objects, the labels' roots; null when missing.
  virtual eng::SceneObject* BoardRoot() = 0;
  virtual eng::SceneObject* WinBoardRoot() = 0;
  // Has the game's win board call ShowOnWinBoard(true) when it opens on a win and
  // ShowOnWinBoard(false) when it opens for anything else.
  virtual void WrapWinBoard() = 0;
  void ShowOnWinBoard(bool show);
  // Wraps one of the screen's hooks that opens the win board: after it, the number shows (show)
  // or hides. An empty hook stays empty.
  template <typename... Args>
  void ShowAfter(std::function<void(Args...)>& hook, bool show) {
    if (!hook) return;
    hook = [this, show, inner = hook](Args... args) {
      inner(args...);
      ShowOnWinBoard(show);
    };
  }

 private:
  static eng::Routine _RefreshAfterStart(DealChoice* self);
  void _OnOptionChanged(PlayerOption option, bool) {
    if (option == PlayerOption::DealNumber) Refresh();
  }

  std::string _labelPath, _winLabelPath;
  eng::SceneObject* _label = nullptr;
  eng::SceneObject* _winLabel = nullptr;
};

}  // namespace VOK::PLAY
