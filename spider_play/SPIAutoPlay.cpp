/*
 * Plays a line of moves on the screen as a routine, one step after another. AutoPlay runs the
 * steps the deck manager already holds, while SolveFromHere first hands it a new line and then
 * starts the same kind of playback. Both give PLAY::PlayLine the callbacks from _Steps, which lead
 * to PlayStep for the move and to _wait for the pause after it. _routine marks a playback in
 * progress and keeps a second one from starting, so each way out has to clear it.
 */
#include "spider_play/SPIAutoPlay.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveScope.h"
#include "engine/routine/Wait.h"
#include "play/StopRoutines.h"
#include "shell/PopupManager.h"
#include "shell/ReplayBar.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIDeckManagerUI.h"
#include "spider_play/SPIGameLogic.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "spider_play/SPINewGame.h"
#include "spider_play/SPIRuleSet.h"

namespace VOK::SPIDER {

void SPIAutoPlay::awake() {
  _SPIGamePlayManagerUI = object().getComponent<SPIGamePlayManagerUI>();
  if (_SPIGamePlayManagerUI) _SPIGamePlayManagerUI->Hooks.AutoPlay = [this] { AutoPlay(true); };
}

// Leaving the replay deals a fresh game of the suit count at normal speed, with the replay flag cleared.
void SPIAutoPlay::start() {
  _replayBar = engine().findComponent<ReplayBar>();
  if (_replayBar) _replayBar->SetLeaveHandler([this] {
    // A stopped routine does not reach its own last line, so the handle is cleared here; otherwise
    // AutoPlay would refuse to start again. This comes before the new game is dealt, so that no
    // old step plays on the new board.
    stopRoutine(_routine);
    _routine = {};
    SPIDataManager::Instance().SetAutoPlay(false);
    if (auto* dialog = engine().findComponent<SPINewGame>()) dialog->NewGameOf(SPIDataManager::Instance().TypePlaying());
  });
}

void SPIAutoPlay::onDisable() {
  PLAY::StopOwnRoutines(*this);
  _routine = {};
}

// The argument is ignored; a call while a line is playing does nothing.
void SPIAutoPlay::AutoPlay(bool) {
  if (!_SPIGamePlayManagerUI || _routine) return;
  _routine = startRoutine(_AutoPlay(this));
}

eng::Routine SPIAutoPlay::_AutoPlay(SPIAutoPlay* self) {
  const int steps = SPIDeckManager::Instance().GetStep();
  co_await PLAY::PlayLine(&self->engine(), self->_replayBar, self->_Steps(steps), 1.0, kTimeScale);
  self->_routine = {};
}

bool SPIAutoPlay::SolveFromHere(const std::vector<std::uint8_t>& line, const std::vector<std::uint16_t>& oneCardSteps) {
  if (!_SPIGamePlayManagerUI) return false;
  SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  // These tests come before any change, so a refusal leaves the game as it was.
  if (line.empty() || _routine || ui.IsAutoPlay() || ui.HadWon() || ui.IsStarting()) return false;
  SPIDataManager& data = SPIDataManager::Instance();
  SPIDeckManager& deck = SPIDeckManager::Instance();
  const auto faceUp = [&data](SPICard card) { return data.GetFlipGameSave(card); };
  // The last condition: the deck manager takes over the line only if it accepts it for this board
  // and these card faces. Statistics, flags and popups are touched only after that.
  if (!deck.TakeLineFromHere(faceUp, line, {oneCardSteps.begin(), oneCardSteps.end()})) return false;
  const eng::SaveScope save;
  data.Statistics().GameClosedWithoutResult(kSpiderRuleSets);  // a solved game is no win and no loss
  // Killed before the end, the next start replays the stored solution from the deal's start (a
  // shuffled deal, with no stored solution, is dealt anew): the half-solved board never resumes.
  if (!deck.GetCurrentDealNumber()) data.SetIndexDeckCanWin(-1);
  data.SetAutoPlay(true);
  data.SetSaved(false);
  if (PopupManager* popups = PopupManager::Instance()) popups->CloseAllPopupShowing();
  ui.ReplayFromHere();
  // The count is the length of the given line, so playback starts at its step 0 and covers just
  // these moves.
  _routine = startRoutine(_PlayFromHere(this, static_cast<int>(line.size())));
  return true;
}

eng::Routine SPIAutoPlay::_PlayFromHere(SPIAutoPlay* self, int steps) {
  co_await PLAY::PlayLine(&self->engine(), self->_replayBar, self->_Steps(steps), 1.0, kTimeScale);
  self->_routine = {};
}

PLAY::LineSteps SPIAutoPlay::_Steps(int count) {
  _step = 0;
  PLAY::LineSteps steps;
  steps.count = count;
  // The callbacks keep a pointer to this component, so the routine using them must be stopped
  // before it goes away; onDisable does that.
  steps.playStep = [this](int i) {
    _step = i;
    return PlayStep(i);
  };
  // _wait is read when this is called, not when the steps are built, so it gives the right pause
  // only after PlayStep has run for the same step.
  steps.secondsAfter = [this](int) { return static_cast<double>(_wait); };
  steps.stepEnded = [this](int i) { _step = i + 1; };
  return steps;
}

bool SPIAutoPlay::PlayStep(int i) {
  SPIDeckManager& deck = SPIDeckManager::Instance();
  SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  SPIPileName from = SPIPileName::Stock;
  SPIPileName to = SPIPileName::Stock;
  // Reset for each step, or the longer pause of an earlier one would carry over.
  _wait = 1.0f;
  if (!deck.DoAction(i, from, to)) {
    eng::log("SPIAutoPlay: step " + std::to_string(i) + " of the line is refused by the board; the replay stops");
    return false;
  }
  if (from == SPIPileName::Stock && to == SPIPileName::Stock) {
    if (ui.DeckUI()) ui.DeckUI()->DeckButton();
    return true;
  }
  // No card is moved here, since the model takes a completed run away by itself. The step only
  // leaves time for it: 13 * 0.1 makes 1.3 times TimePlayToComplete, plus one second.
  if (IsTableau(from) && !IsTableau(to)) {
    _wait = SPIConfig::SPIMove::TimePlayToComplete * 13.0f * 0.1f + 1.0f;
    return true;
  }
  if (!IsTableau(from) || !IsTableau(to)) {
    _wait = 2.0f;
    return true;
  }
  // Only moves between tableaus get this far, so stock deals and completed runs do not add to the
  // count in this method.
  SPIDataManager::Instance().IncreaseStepCount();
  ui.UpdateStepCount();
  const SPIColumn c = ColumnAt(static_cast<int>(from));
  const SPIColumn e = ColumnAt(static_cast<int>(to));
  const auto isFlip = [&model](SPICard card) { return model.IsFlip(card); };
  std::vector<SPICard> cards;
  // Steps marked as one-card move just the top card, even when a longer run could go; for the
  // others the cards follow from the movable cards of both columns.
  if (deck.IsGetOneCard(i)) {
    if (const std::optional<SPICard> top = deck.GetLastCardPlay(c)) cards.push_back(*top);
  } else {
    cards = SPIGameLogic::GetLhsMergeRhs(deck.GetCardCanMove(c, isFlip), deck.GetCardCanMove(e, isFlip));
  }
  std::vector<eng::SceneObject*> objects;
  for (const SPICard& card : cards)
    if (eng::SceneObject* obj = model.GetObject(card)) objects.push_back(obj);
  // With nothing to move on screen the step still counts as played, so the replay goes on.
  if (objects.empty()) return true;
  const bool completed = model.ChangePlayingToPlaying(c, e, objects, ui.GetTransformCardPlay(e), nullptr);
  ui.FlipCard(c, 0.0f, 0.4f);
  // If the move completed a run, the target column needs a flip as well. Its first time value is
  // TimePlayToComplete + 1.8 instead of 0, to let the run leave first.
  if (completed) ui.FlipCard(e, SPIConfig::SPIMove::TimePlayToComplete + 1.3f + 0.5f, 0.4f);
  return true;
}

}  // namespace VOK::SPIDER
