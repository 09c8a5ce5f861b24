/*
 * Ties the numbers of library deals to the Klondike screen: it shows the number of the deal in
 * play on two labels and starts a new game from a chosen number. PlayNumber and RestartDeal both
 * end in PlayDeal, which asks for the scene to be loaded and leaves the rules and the deal index
 * in the shared data and deck managers for the new screen. The label text comes from
 * SOLDeckManager, so it is first read one frame after start, when the deal has been chosen.
 */
#include "solitaire_play/SOLDealChoice.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "shell/DataGameManager.h"
#include "shell/DealNumber.h"
#include "shell/DealNumberPopup.h"
#include "shell/FlashPage.h"
#include "shell/PopupManager.h"
#include "shell/PlayerOptions.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLOutOfMove.h"

namespace VOK::SOLITAIRE {

SOLDealChoice::SOLDealChoice(const nlohmann::json& params)
    : _labelPath(params.value("label", std::string("Header/Deal"))),
      _winLabelPath(params.value("winLabel", std::string("Window/Panel/Deal"))) {}

// Both labels belong to other objects and may be missing; the methods that use them test for null,
// so the screen then works without the number.
void SOLDealChoice::awake() {
  _manager = engine().findComponent<SOLGamePlayManager>();
  if (!_manager) eng::log("SOLDealChoice: no Klondike play controller on this screen");
  _label = _manager ? _manager->object().find(_labelPath) : nullptr;
  if (_manager && !_label) eng::log("SOLDealChoice: no deal label at " + _labelPath);
  if (SOLOutOfMove* message = engine().findComponent<SOLOutOfMove>()) _winLabel = message->object().find(_winLabelPath);
  if (DealNumberPopup* popup = object().getComponent<DealNumberPopup>())
    popup->SetDealHandler([this](std::int32_t number, std::string& message) { return PlayNumber(number, message); });
  else eng::log("SOLDealChoice: no deal-number popup on " + object().name());
}

// The settings switch shows or hides the board's deal number at once.
void SOLDealChoice::onEnable() { PlayerOptions::Changed().subscribe(this, &SOLDealChoice::_OnOptionChanged); }

void SOLDealChoice::onDisable() { PlayerOptions::Changed().unsubscribe(this, &SOLDealChoice::_OnOptionChanged); }

void SOLDealChoice::start() {
  if (_label) _label->setActive(false);
  _ShowOnWinBoard(false);
  // Done in start because only hooks that are already set get wrapped; one that is still empty at
  // this point stays as it is.
  _WrapWinBoard();
  startRoutine(_RefreshAfterStart(this));
}

// The deal is chosen when the screen's start routine runs, within the first frame.
eng::Routine SOLDealChoice::_RefreshAfterStart(SOLDealChoice* self) {
  co_await eng::nextFrame();
  self->Refresh();
}

void SOLDealChoice::_WrapWinBoard() {
  if (!_manager) return;
  SOLScreenHooks& hooks = _manager->Hooks;
  // The old hook is copied into the new one before being replaced; calling hooks.ShowWin from
  // inside would call itself without end. Wrapping a second time would nest the calls.
  if (auto win = hooks.ShowWin) hooks.ShowWin = [this, win](const std::string& title, int score) {
    win(title, score);
    _ShowOnWinBoard(true);
  };
  if (auto message = hooks.ShowMessage) hooks.ShowMessage = [this, message](const std::string& title) {
    // The label sits below the message popup's object, so a number left from a win is cleared
    // before another message appears.
    _ShowOnWinBoard(false);
    message(title);
  };
}

// Does not look at the deal-number setting as Refresh does, so a win shows the number even when
// the board hides it. A deal without a number keeps the label inactive.
void SOLDealChoice::_ShowOnWinBoard(bool show) {
  if (!_winLabel) return;
  const std::string text = show ? LabelText() : std::string();
  _winLabel->setActive(!text.empty());
  if (_winLabel->text()) _winLabel->text()->setValue(text);
}

std::string SOLDealChoice::LabelText() const {
  const std::optional<std::int32_t> number = SOLDeckManager::Instance().GetCurrentDealNumber();
  return number ? DealNumber::Text(*number) : std::string();
}

void SOLDealChoice::Refresh() {
  if (!_label) return;
  const std::string text = DataGameManager::Instance().GetShowDealNumber() ? LabelText() : std::string();
  _label->setActive(!text.empty());
  if (_label->text()) _label->text()->setValue(text);
}

// The deal brings its own rules, which replace those in play. For an unknown number only message
// is changed and the current game goes on.
bool SOLDealChoice::PlayNumber(std::int32_t number, std::string& message) {
  const std::optional<SOLDeckManager::LibraryDeal> deal = SOLDeckManager::Instance().FindDeal(number);
  if (!deal) {
    message = "There is no deal " + std::to_string(number) + ".";
    return false;
  }
  PlayDeal(deal->rules, deal->index);
  return true;
}

bool SOLDealChoice::RestartDeal() {
  SOLDataManager& data = SOLDataManager::Instance();
  if (!SOLDeckManager::Instance().GetCurrentDealNumber()) {
    eng::log("SOLDealChoice: a shuffled deal cannot be dealt again");
    return false;
  }
  // Rules and index are read as arguments, before PlayDeal starts to reset the game data.
  PlayDeal(data.RulesPlaying(), data.GetIndexDeckCanWin());
  return true;
}

void SOLDealChoice::PlayDeal(SOLRules rules, int index) {
  SOLDataManager& data = SOLDataManager::Instance();
  data.SetAutoPlay(false);
  data.SetRulesPlaying(rules);
  // Returns the clock to normal speed, so that a changed time scale does not carry over into the
  // new game.
  engine().time().setTimeScale(1.0f);
  if (PopupManager* popups = PopupManager::Instance()) popups->ClearAllPopupShowing();
  // With no play scene named, the current scene is loaded again under its own name.
  engine().loadScene(FlashPage::ScenePlay.empty() ? engine().sceneName() : FlashPage::ScenePlay);
  data.NewGame();
  // The rules are kept in two places, the rules in play set above and the saved-game record here,
  // and both must name the rule set that index belongs to.
  data.SetRulesGameSave(rules);
  SOLDeckManager& deck = SOLDeckManager::Instance();
  deck.NewGameData();
  deck.SetNextDeal(index);
  data.SetFirstTimeToPlay(false);
}

}  // namespace VOK::SOLITAIRE
