/*
 * Puts the number of the deal in play on the board and the win board, and deals a deal by its
 * number. The labels and the number popup are looked up in awake; start hides both labels, wraps
 * the win board's hooks and refreshes the board label a frame later. Playing a number and
 * restarting both go through DealOnNewScreen, so the game alone decides which numbers it accepts.
 */
#include "play/DealChoice.h"

#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "shell/DealNumber.h"
#include "shell/DealNumberPopup.h"

namespace VOK::PLAY {

DealChoice::DealChoice(const nlohmann::json& params, const char* label, const char* winLabel)
    : _labelPath(params.value("label", std::string(label))), _winLabelPath(params.value("winLabel", std::string(winLabel))) {}

void DealChoice::awake() {
  eng::SceneObject* board = BoardRoot();
  _label = board ? board->find(_labelPath) : nullptr;
  if (board && !_label) eng::log("DealChoice: no deal label at " + _labelPath);
  eng::SceneObject* win = WinBoardRoot();
  _winLabel = win ? win->find(_winLabelPath) : nullptr;
  if (DealNumberPopup* popup = object().getComponent<DealNumberPopup>())
    popup->SetDealHandler([this](std::int32_t number, std::string& message) { return PlayNumber(number, message); });
  else eng::log("DealChoice: no deal-number popup on " + object().name());
}

// The settings switch shows or hides the board's deal number at once.
void DealChoice::onEnable() { PlayerOptions::Changed().subscribe(this, &DealChoice::_OnOptionChanged); }

void DealChoice::onDisable() { PlayerOptions::Changed().unsubscribe(this, &DealChoice::_OnOptionChanged); }

void DealChoice::start() {
  // Hidden until the refresh a frame later, so the scene's own text does not show before the deal
  // is known.
  if (_label) _label->setActive(false);
  ShowOnWinBoard(false);
  WrapWinBoard();
  startRoutine(_RefreshAfterStart(this));
}

// The deal is chosen when the screen's start routine runs, within the first frame.
eng::Routine DealChoice::_RefreshAfterStart(DealChoice* self) {
  co_await eng::nextFrame();
  self->Refresh();
}

// Show false, the switch off or a deal without a number each give an empty text, and that hides
// the label. A change of the switch refreshes the board label alone; this one reads it at the next
// call.
void DealChoice::ShowOnWinBoard(bool show) {
  if (!_winLabel) return;
  const std::string text = show && PlayerOptions::Get(PlayerOption::DealNumber) ? LabelText() : std::string();
  _winLabel->setActive(!text.empty());
  if (_winLabel->text()) _winLabel->text()->setValue(text);
}

std::string DealChoice::LabelText() {
  const std::optional<std::int32_t> number = CurrentNumber();
  return number ? DealNumber::Text(*number) : std::string();
}

void DealChoice::Refresh() {
  if (!_label) return;
  const std::string text = PlayerOptions::Get(PlayerOption::DealNumber) ? LabelText() : std::string();
  _label->setActive(!text.empty());
  if (_label->text()) _label->text()->setValue(text);
}

bool DealChoice::PlayNumber(std::int32_t number, std::string& message) {
  if (DealOnNewScreen(number)) return true;
  message = "There is no deal " + std::to_string(number) + ".";
  return false;
}

bool DealChoice::RestartDeal() {
  const std::optional<std::int32_t> number = CurrentNumber();
  // The number is tested first, so DealOnNewScreen is not asked about a deal without one.
  if (!number || !DealOnNewScreen(*number)) {
    eng::log("DealChoice: a shuffled deal cannot be dealt again");
    return false;
  }
  return true;
}

}  // namespace VOK::PLAY
