#include "solitaire_play/SOLDealChoice.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/FlashPage.h"
#include "shell/PopupManager.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLOutOfMove.h"

namespace VOK::SOLITAIRE {

SOLDealChoice::SOLDealChoice(const nlohmann::json& params) : DealChoice(params, "Header/Deal", "Window/Panel/Deal") {}

void SOLDealChoice::awake() {
  _manager = engine().findComponent<SOLGamePlayManager>();
  if (!_manager) eng::log("SOLDealChoice: no Klondike play controller on this screen");
  DealChoice::awake();
}

eng::SceneObject* SOLDealChoice::BoardRoot() { return _manager ? &_manager->object() : nullptr; }

eng::SceneObject* SOLDealChoice::WinBoardRoot() {
  SOLOutOfMove* message = engine().findComponent<SOLOutOfMove>();
  return message ? &message->object() : nullptr;
}

void SOLDealChoice::WrapWinBoard() {
  if (!_manager) return;
  ShowAfter(_manager->Hooks.ShowWin, true);
  ShowAfter(_manager->Hooks.ShowMessage, false);
}

std::optional<std::int32_t> SOLDealChoice::CurrentNumber() { return SOLDeckManager::Instance().GetCurrentDealNumber(); }

bool SOLDealChoice::DealOnNewScreen(std::int32_t number) {
  const std::optional<SOLDeckManager::LibraryDeal> deal = SOLDeckManager::Instance().FindDeal(number);
  if (!deal) return false;
  PlayDeal(deal->rules, deal->index);
  return true;
}

void SOLDealChoice::PlayDeal(SOLRules rules, int index) {
  SOLDataManager& data = SOLDataManager::Instance();
  data.SetAutoPlay(false);
  data.SetRulesPlaying(rules);
  engine().time().setTimeScale(1.0f);
  if (PopupManager* popups = PopupManager::Instance()) popups->ClearAllPopupShowing();
  engine().loadScene(FlashPage::ScenePlay.empty() ? engine().sceneName() : FlashPage::ScenePlay);
  data.NewGame();
  data.SetRulesGameSave(rules);
  SOLDeckManager& deck = SOLDeckManager::Instance();
  deck.NewGameData();
  deck.SetNextDeal(index);
  data.SetFirstTimeToPlay(false);
}

}  // namespace VOK::SOLITAIRE
