#include "spider_play/SPIAutoPlay.h"

#include "engine/Engine.h"
#include "engine/routine/Wait.h"
#include "play/StopRoutines.h"
#include "shell/ReplayBar.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIDeckManagerUI.h"
#include "spider_play/SPIGameLogic.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "spider_play/SPINewGame.h"

namespace VOK::SPIDER {

void SPIAutoPlay::awake() {
  _SPIGamePlayManagerUI = object().getComponent<SPIGamePlayManagerUI>();
  if (_SPIGamePlayManagerUI) _SPIGamePlayManagerUI->Hooks.AutoPlay = [this] { AutoPlay(true); };
}

// Leaving the replay deals a fresh one-suit game at normal speed, with the replay flag cleared.
void SPIAutoPlay::start() {
  _replayBar = engine().findComponent<ReplayBar>();
  if (_replayBar) _replayBar->SetLeaveHandler([this] {
    stopRoutine(_routine);
    _routine = {};
    SPIDataManager::Instance().SetAutoPlay(false);
    if (auto* dialog = engine().findComponent<SPINewGame>()) dialog->ChooseRules(0);
  });
}

void SPIAutoPlay::onDisable() {
  PLAY::StopOwnRoutines(*this);
  _routine = {};
}

void SPIAutoPlay::AutoPlay(bool) {
  if (!_SPIGamePlayManagerUI || _routine) return;
  _routine = startRoutine(_AutoPlay(this));
}

eng::Routine SPIAutoPlay::_AutoPlay(SPIAutoPlay* self) {
  const int steps = SPIDeckManager::Instance().GetStep();
  ReplayBar* bar = self->_replayBar;
  if (bar) bar->Show(true);
  for (self->_step = 0; self->_step < steps; ++self->_step) {
    if (bar) {
      while (!bar->MayPlayNext()) co_await eng::nextFrame();
      bar->BeginStep();
    }
    const float wait = self->_Step(self->_step);
    co_await eng::waitSeconds(wait);
    // A step played while paused runs on until what it set going is done.
    if (bar && bar->Control().IsPaused()) co_await eng::waitSeconds(wait);
  }
  if (bar) bar->EndReplay();
  self->_routine = {};
}

float SPIAutoPlay::_Step(int i) {
  SPIDeckManager& deck = SPIDeckManager::Instance();
  SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  SPIPileName from = SPIPileName::Stock;
  SPIPileName to = SPIPileName::Stock;
  deck.DoAction(i, from, to);
  if (!_replayBar) engine().time().setTimeScale(kTimeScale);
  if (from == SPIPileName::Stock && to == SPIPileName::Stock) {
    if (ui.DeckUI()) ui.DeckUI()->DeckButton();
    return 1.0f;
  }
  if (IsTableau(from) && !IsTableau(to)) return SPIConfig::SPIMove::TimePlayToComplete * 13.0f * 0.1f + 1.0f;
  if (!IsTableau(from) || !IsTableau(to)) return 2.0f;
  SPIDataManager::Instance().IncreaseStepCount();
  ui.UpdateStepCount();
  const SPIColumn c = ColumnAt(static_cast<int>(from));
  const SPIColumn e = ColumnAt(static_cast<int>(to));
  const auto isFlip = [&model](SPICard card) { return model.IsFlip(card); };
  std::vector<SPICard> cards;
  if (deck.IsGetOneCard(i)) {
    if (const std::optional<SPICard> top = deck.GetLastCardPlay(c)) cards.push_back(*top);
  } else {
    cards = SPIGameLogic::GetLhsMergeRhs(deck.GetCardCanMove(c, isFlip), deck.GetCardCanMove(e, isFlip));
  }
  std::vector<eng::SceneObject*> objects;
  for (const SPICard& card : cards)
    if (eng::SceneObject* obj = model.GetObject(card)) objects.push_back(obj);
  if (objects.empty()) return 1.0f;
  const bool completed = model.ChangePlayingToPlaying(c, e, objects, ui.GetTransformCardPlay(e), nullptr);
  ui.FlipCard(c, 0.0f, 0.4f);
  if (completed) ui.FlipCard(e, SPIConfig::SPIMove::TimePlayToComplete + 1.3f + 0.5f, 0.4f);
  return 1.0f;
}

}  // namespace VOK::SPIDER
