/*
 * Connects the shared deal dialog to the Spider screen. It supplies the board and win-board
 * objects and the current deal number, and turns a chosen number into a library deal that the
 * new-game dialog then starts.
 */
#include "spider_play/SPIDealChoice.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "play/ScreenLookup.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "spider_play/SPINewGame.h"

namespace VOK::SPIDER {

SPIDealChoice::SPIDealChoice(const nlohmann::json& params) : DealChoice(params, "Deal", "Window/Panel/Deal") {}

void SPIDealChoice::awake() {
  // Looked up before the base class wakes, so that the overrides below, which depend on _ui, find
  // it set if they are called from there.
  _ui = PLAY::FindScreenController<SPIGamePlayManagerUI>(engine(), "SPIDealChoice", "Spider play controller");
  DealChoice::awake();
}

eng::SceneObject* SPIDealChoice::BoardRoot() { return _ui ? &_ui->object() : nullptr; }

eng::SceneObject* SPIDealChoice::WinBoardRoot() {
  SPINewGame* dialog = engine().findComponent<SPINewGame>();
  return dialog ? &dialog->object() : nullptr;
}

// The new-game dialog is also the win board: the number shows on "YOU WIN" only.
void SPIDealChoice::WrapWinBoard() {
  if (!_ui) return;
  ShowAfter(_ui->Hooks.ShowWin, true);
  ShowAfter(_ui->Hooks.ShowNewGame, false);
}

std::optional<std::int32_t> SPIDealChoice::CurrentNumber() { return SPIDeckManager::Instance().GetCurrentDealNumber(); }

// A number the library does not know returns false and leaves the current game alone.
bool SPIDealChoice::DealOnNewScreen(std::int32_t number) {
  const std::optional<SPIDeckManager::LibraryDeal> deal = SPIDeckManager::Instance().FindDeal(number);
  if (!deal) return false;
  PlayDeal(deal->type, deal->index);
  return true;
}

void SPIDealChoice::PlayDeal(SPIType type, int index) {
  SPINewGame* dialog = engine().findComponent<SPINewGame>();
  if (!dialog) {
    eng::log("SPIDealChoice: no new-game dialog on this screen");
    return;
  }
  // The index is set only once the dialog is known to exist, so no chosen deal is left waiting for
  // a later game, and before NewGameOf, so that the game it starts can use it.
  SPIDeckManager::Instance().SetNextDeal(index);
  dialog->NewGameOf(type);
}

}  // namespace VOK::SPIDER
