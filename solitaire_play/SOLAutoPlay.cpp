#include "solitaire_play/SOLAutoPlay.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "shell/PopupManager.h"
#include "shell/ReplayBar.h"
#include "solitaire/SOLDeck.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLDragDropCard.h"
#include "solitaire_play/SOLGameLogic.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLHint.h"
#include "solitaire_play/SOLRuleSet.h"
#include "solitaire_play/SOLStopRoutines.h"
#include "engine/platform/SaveScope.h"
#include "play/LinePlayer.h"

namespace VOK::SOLITAIRE {

void SOLAutoPlay::awake() {
  _SOLGamePlayManager = object().getComponent<SOLGamePlayManager>();
  if (!_SOLGamePlayManager) {
    eng::log("SOLAutoPlay: no play controller on " + object().name());
    return;
  }
  _Manager().Hooks.AutoPlay = [this] { _StartAutoPlay(); };
}

// A replay leaves the game at five times speed until the next screen. Every screen starts at
// normal speed, however it was reached; a replay speeds up only once its deal has been dealt.
void SOLAutoPlay::start() {
  engine().time().setTimeScale(1.0f);
  _replayBar = engine().findComponent<ReplayBar>();
  // Leaving the replay deals a fresh game at normal speed, with the replay flag cleared.
  if (_replayBar) _replayBar->SetLeaveHandler([this] {
    stopRoutine(_autoPlay);
    _autoPlay = {};
    SOLDataManager::Instance().SetAutoPlay(false);
    _Manager().NewGame();
  });
}

void SOLAutoPlay::onDisable() {
  StopOwnRoutines(*this);
  _autoPlay = {};
}

void SOLAutoPlay::_StartAutoPlay() {
  stopRoutine(_autoPlay);
  _autoPlay = startRoutine(_AutoPlay(this));
}

// Neither undo nor hint may touch the board while it plays by itself.
void SOLAutoPlay::_LockButtons() {
  _Manager().UpdateUndoButton();
  if (SOLHint* hint = object().getComponent<SOLHint>()) hint->SetButtonInteractable(false);
}

eng::Routine SOLAutoPlay::_AutoPlay(SOLAutoPlay* self) {
  SOLGamePlayManager& manager = self->_Manager();
  manager.SetBoardLocked(true);
  self->_LockButtons();
  ReplayBar* bar = self->_replayBar;
  if (bar) bar->Show(true);
  co_await eng::waitSeconds(1.0);
  // The deal routine places one card per frame at most, so at a low frame rate or a fast replay
  // it may still be dealing: the first step waits for the last card (the deal then marks the game
  // saved).
  co_await eng::waitUntil([] { return SOLDataManager::Instance().GetGameSaved(); });
  const int steps = SOLDeckManager::Instance().GetStep();
  if (steps == 0) {
    eng::log("SOLAutoPlay: the deal in play has no stored solution; the next start plays normally");
    SOLDataManager::Instance().SetAutoPlay(false);
  }
  co_await PLAY::PlayLine(&self->engine(), bar, self->_Steps(steps), kStepSeconds, kReplayTimeScale);
  self->_autoPlay = {};
  manager.CheckWin();
  manager.SetBoardLocked(false);
}

bool SOLAutoPlay::SolveFromHere(const std::vector<std::uint8_t>& line) {
  SOLGamePlayManager& manager = _Manager();
  SOLDeckUIManager* deckUI = manager.GetDeckUIManager();
  if (line.empty() || !deckUI || IsRunning() || manager.IsAutoPlay() || manager.IsWin() || manager.IsBoardLocked() ||
      !manager.GetCardMoving().empty())
    return false;
  SOLDeckManager& deck = SOLDeckManager::Instance();
  if (!deck.TakeLineFromHere(deckUI->GetCardCount(), line)) return false;
  const eng::SaveScope save;
  SOLDataManager& data = SOLDataManager::Instance();
  data.Statistics().GameClosedWithoutResult(kKlondikeRuleSets);  // a solved game is no win and no loss
  data.SetAutoPlay(true);  // killed before the end, the next start replays the stored solution
  if (PopupManager* popups = PopupManager::Instance()) popups->CloseAllPopupShowing();
  manager.ReplayFromHere();
  stopRoutine(_autoPlay);
  _autoPlay = startRoutine(_PlayFromHere(this, static_cast<int>(line.size())));
  return true;
}

eng::Routine SOLAutoPlay::_PlayFromHere(SOLAutoPlay* self, int steps) {
  SOLGamePlayManager& manager = self->_Manager();
  manager.SetBoardLocked(true);
  self->_LockButtons();
  co_await PLAY::PlayLine(&self->engine(), self->_replayBar, self->_Steps(steps), kStepSeconds, kReplayTimeScale);
  self->_autoPlay = {};
  manager.CheckWin();
  manager.SetBoardLocked(false);
}

PLAY::LineSteps SOLAutoPlay::_Steps(int count) {
  PLAY::LineSteps steps;
  steps.count = count;
  steps.playStep = [this](int i) {
    ++_stepsPlayed;
    return PlayStep(i);
  };
  steps.afterStep = [this] { _LockButtons(); };
  return steps;
}

bool SOLAutoPlay::PlayStep(int i) {
  SOLGamePlayManager& manager = _Manager();
  SOLDeckManager& deck = SOLDeckManager::Instance();
  SOLDragDropCard* input = manager.GetReplayDragDrop();
  SOLDeckUIManager* deckUI = manager.GetDeckUIManager();
  if (!input || !deckUI) return false;
  const std::vector<SOLPilePair>& actions = deck.GetSOLDeck().KnownActions();
  const std::vector<CORE::Card> carried =
      i < static_cast<int>(actions.size()) ? deck.GetSOLDeck().CanMove(actions[i].first, actions[i].second)
                                           : std::vector<CORE::Card>{};
  SOLPileName from = SOLPileName::Stock;
  SOLPileName to = SOLPileName::Stock;
  if (!deck.DoAction(i, from, to)) {
    eng::log("SOLAutoPlay: step " + std::to_string(i) + " of the stored solution is refused by the board; the replay stops");
    return false;
  }
  const SOLArea begin = SOLDeckManager::GetPileToArea(from);
  const SOLArea end = SOLDeckManager::GetPileToArea(to);
  input->SetAreaStayAtEnd(end);
  eng::SceneObject* obj = nullptr;
  eng::SceneObject* parent = nullptr;
  if (from == SOLPileName::Stock) {
    if (to == SOLPileName::Stock || to == SOLPileName::Talon) deckUI->DeckPress();
    return true;
  }
  if (SOLDeckManager::IsColumnStay(to)) {
    input->SetColumnOnEnd(deck.GetPileToColumn(to));
    parent = manager.GetParentCardStay(deck.GetPileToColumn(to));
  } else if (SOLDeckManager::IsCompletePosition(to)) {
    input->SetCompleteOnEnd(deck.GetPileToComplete(to));
    parent = manager.GetParentCardComplete(deck.GetPileToComplete(to));
  }
  if (from == SOLPileName::Talon) {
    obj = deckUI->GetCardEnable();
  } else if (SOLDeckManager::IsCompletePosition(from) && SOLDeckManager::IsColumnStay(to)) {
    input->SetCompleteOnBegin(deck.GetPileToComplete(from));
    obj = manager.GetLastObjectInComplete(deck.GetPileToComplete(from));
  } else if (SOLDeckManager::IsColumnStay(from) && SOLDeckManager::IsCompletePosition(to)) {
    input->SetColumnOnBegin(deck.GetPileToColumn(from));
    obj = manager.GetLastObjectInCardStay(deck.GetPileToColumn(from));
  } else if (SOLDeckManager::IsColumnStay(from) && SOLDeckManager::IsColumnStay(to)) {
    input->SetColumnOnBegin(deck.GetPileToColumn(from));
    obj = _LeadOfColumnMove(deck.GetPileToColumn(from), carried);
  }
  if (!obj || !parent || !manager.CardOf(obj)) return true;
  const eng::SaveScope save;
  input->RecordStart(obj);
  input->ChangeArea(obj, parent, begin, end, false);
  SOLDataManager::Instance().UpdateGameSave();
  return true;
}

// The card that leads the run the rules board moves; a move may carry only the upper part of the
// face-up run, so the lead is read from the board before the step, and found on screen otherwise.
eng::SceneObject* SOLAutoPlay::_LeadOfColumnMove(SOLColumnStay column, const std::vector<CORE::Card>& carried) const {
  const SOLGamePlayManager& manager = _Manager();
  if (!carried.empty()) {
    const auto it = manager.DictCardToObject.find(carried.front().Index());
    if (it != manager.DictCardToObject.end() && manager.AreaOf(it->second) == SOLArea::Playing) return it->second;
  }
  return manager.CardStay[static_cast<std::size_t>(column)].empty() ? nullptr : GetBotStraightObject(column);
}

eng::SceneObject* SOLAutoPlay::GetBotStraightObject(SOLColumnStay column) const {
  const SOLGamePlayManager& manager = _Manager();
  const auto& list = manager.CardStay[static_cast<std::size_t>(column)];
  std::size_t lowest = 0;
  while (lowest + 1 < list.size() && !manager.ObjectIsFlip(list[lowest])) ++lowest;
  for (; lowest + 1 < list.size(); ++lowest) {
    const std::vector<eng::SceneObject*> run(list.begin() + static_cast<std::ptrdiff_t>(lowest), list.end());
    if (manager.GetGameLogic().IsStraight(run)) break;
  }
  return list.empty() ? nullptr : list[lowest];
}

}  // namespace VOK::SOLITAIRE
