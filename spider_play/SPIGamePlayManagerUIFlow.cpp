/*
 * Drives the timed side of a Spider game: the model, score and save are changed at call time where
 * they can be, and routines then wait, animate and ask the model to re-lay a column or free its
 * cards. Routines hold a card by ObjectRef and look it up again after waiting, because it may be
 * gone by then. Flights to the completed piles end in StartCheckWin, whose delayed check leads
 * through _CheckWin to the statistics and the win hooks. Start, win check, clock and column sorts
 * keep handles so they can be cancelled; flips and flights keep none.
 */
#include <random>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveScope.h"
#include "engine/routine/Wait.h"
#include "play/Motion.h"
#include "play/PlaySound.h"
#include "shell/FaceSetSwitch.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIDeckManagerUI.h"
#include "spider_play/SPIDealCard.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "spider_play/SPIRuleSet.h"

// The start routine, turning cards, the flights the play model asks for, the win and the clock.
namespace VOK::SPIDER {

// ---- start

eng::Routine SPIGamePlayManagerUI::_StartGame(SPIGamePlayManagerUI* self) {
  SPIDataManager& data = SPIDataManager::Instance();
  SPIDeckManager& deck = SPIDeckManager::Instance();
  SPIGamePlayManager& model = *self->_model;
  self->UpdateStepCount();
  self->UpdateTimeCount();
  const bool autoPlay = data.GetAutoPlay();
  bool isSave = data.IsSaved();
  // A save with every card already on the completed piles has nothing left to resume. Its win is
  // settled first, and clearing isSave then sends the routine down the new-deal branch, with that
  // branch's longer lock.
  if (isSave && static_cast<int>(data.GetGameSaveRecord().indexCardInComplete.size()) >= kSPICardCount) {
    self->_FinishSavedWin();
    isSave = false;
  }
  // In both branches the deck is filled first, then the model, then the objects on screen, as each
  // stage builds on the one before. The clock is started here for a resumed game; the new-deal
  // branch does not start it.
  if (isSave) {
    deck.ResumeGame(data.TypePlaying());
    model.ResumeGame();
    self->_InitCardComplete();
    if (self->_SPIDeckManagerUI) self->_SPIDeckManagerUI->StartGame();
    if (self->_SPIDealCard) self->_SPIDealCard->ResumeGame();
    self->StartTimeCount();
  } else {
    if (autoPlay && deck.LibraryDeals(data.TypePlaying())) {
      deck.ResetDeck();
    } else {
      // A replay was asked for, but this game type has no library deal to replay, so the request
      // is withdrawn and an ordinary deal follows.
      if (autoPlay) data.SetAutoPlay(false);
      deck.NewGame(data.TypePlaying());
    }
    model.NewGame();
    if (self->_SPIDeckManagerUI) self->_SPIDeckManagerUI->StartGame();
    if (self->_SPIDealCard) self->_SPIDealCard->NewGame();
    if (self->_autoPlay) {
      if (self->_LockScreen) self->_LockScreen->setActive(true);
      self->UpdateUndoButton();
      self->_GreyHintForReplay();
      // The replay hook is called five seconds after the deal begins, with the board locked
      // throughout. The wait further down still follows, so IsStarting stays true for about nine
      // seconds in a replay.
      co_await eng::waitSeconds(5.0);
      self->UpdateUndoButton();
      if (self->Hooks.AutoPlay) self->Hooks.AutoPlay();
    }
  }
  if (!self->_autoPlay) self->ResetHintUI();
  self->UpdateStepCount();
  self->UpdateTimeCount();
  co_await eng::waitSeconds(isSave ? 1.0 : 4.0);
  // The lock outlasts the opening animation, one second for a resumed game and four for a new
  // deal. A replay keeps it, since the line plays without the player's taps.
  if (!self->_autoPlay && self->_LockScreen) self->_LockScreen->setActive(false);
  self->_startGame = {};
}

void SPIGamePlayManagerUI::ReplayFromHere() {
  // The pending idle hint is stopped before the shown one is cleared, so it cannot light up again
  // during the replay. _autoPlay must be set before the texts and buttons are refreshed below,
  // because they follow the replay's rules.
  stopRoutine(_hintRoutine);
  _hintRoutine = {};
  ResetHint();
  _autoPlay = true;
  SPIDataManager::Instance().SetReplaying(true);
  StopTimeCount();
  if (_LockScreen) _LockScreen->setActive(true);
  _GreyHintForReplay();
  UpdateScoreCount();
  UpdateUndoButton();
}

// The process stopped between the last completed run and the win: the win is counted now and a
// new deal follows.
void SPIGamePlayManagerUI::_FinishSavedWin() {
  SPIDataManager& data = SPIDataManager::Instance();
  // A replayed game adds nothing to wins, high score or statistics. The time, steps and score are
  // read before the save is cleared and the score reset; the other order would lose the figures.
  if (!data.GetAutoPlay()) {
    data.IncreaseWinCount();
    data.SetHighScore(data.GetTotalScorePlusBonus());
    data.Statistics().GameWon(RuleSetOf(data.TypePlaying()), static_cast<std::int64_t>(data.GetGameSaveRecord().time),
                              data.GetStepCount(), data.GetTotalScorePlusBonus());
  }
  data.ClearGameSave();
  data.ResetScore();
  UpdateScoreCount();
}

void SPIGamePlayManagerUI::_InitCardComplete() {
  SPIDeckManager& deck = SPIDeckManager::Instance();
  const std::vector<SPICard>& complete = deck.GetCardComplete();
  const int s = static_cast<int>(complete.size());
  for (int count = 0; count < s; ++count) {
    // The list is walked from its end, so the last entry is placed first and lies lowest. With
    // runs of 13, counts 0 to 12 go to pile 0 and count 13 opens pile 1; the min keeps any surplus
    // on the last pile. Draw orders rise from 300 in the same sequence.
    const SPICard card = complete[static_cast<std::size_t>(s - 1 - count)];
    const auto pile = static_cast<SPIComplete>(std::min(count / kSPIRunSize, kSPICompleteCount - 1));
    Object* obj = CreateCard(GetTransformCardComplete(pile));
    if (!obj) return;
    obj->setDrawOrder(300 + count);
    obj->setSprite(GetSpriteCard(card.Index()));
    _model->AddCardComplete(obj);
    _model->Register(obj, card, SPIArea::Complete, true);
  }
}

// ---- turning

void SPIGamePlayManagerUI::FlipCard(SPIColumn column, float timeWait, float timeFlip) {
  SPIDeckManager& deck = SPIDeckManager::Instance();
  SPIDataManager& data = SPIDataManager::Instance();
  const std::optional<SPICard> card = deck.GetLastCardPlay(column);
  // An empty column or a card already face up ends the call, so a repeated call neither scores nor
  // animates twice.
  if (!card || _model->IsFlip(*card)) return;
  Object* obj = _model->GetObject(*card);
  if (!obj) return;
  if (SoundController* sounds = SoundController::Instance()) sounds->PlayEffectAfter(Sound::Flip, timeWait);
  data.AddScore(SPITypeScore::Flip);
  UpdateScoreCount();
  FlipCardAfter(obj, timeWait, timeFlip);
  // The turn is attached to the newest undo record, so the move that uncovered this card must have
  // been recorded before FlipCard is called.
  if (_model->GetSizeUndo() > 0) {
    _model->GetLastUndo().ObjectFlip = obj;
    _model->GetLastUndo().PreviousObjectFlip = false;
  }
  // FlipCardAfter has just saved the state the model held, still face down. The model and the save
  // are set to face up after it, so the saved value ends as true.
  _model->AddOrChangeCardFlip(*card, true);
  data.SetFlipGameSave(*card, true);
  SetSpriteAfter(obj, GetSpriteCard(card->Index()), timeWait);
  // The column is re-examined just before a turn of the default length ends: a wait of 0.2 gives
  // 0.59 seconds. The 0.4 is fixed here and does not follow timeFlip.
  startRoutine(_CardCanMoveAfter(this, column, timeWait + 0.4f - 0.01f));
}

eng::Routine SPIGamePlayManagerUI::_CardCanMoveAfter(SPIGamePlayManagerUI* self, SPIColumn column, float time) {
  co_await eng::waitSeconds(time);
  self->_model->CardCanMove(column);
}

void SPIGamePlayManagerUI::FlipCardAfter(Object* obj, float timeWait, float time) {
  if (!obj) return;
  if (const std::optional<SPICard> card = _model->GetCard(obj))
    SPIDataManager::Instance().SetFlipGameSave(*card, _model->IsFlip(*card));
  startRoutine(_FlipCardAfter(this, obj->ref(), timeWait, time));
}

eng::Routine SPIGamePlayManagerUI::_FlipCardAfter(SPIGamePlayManagerUI* self, eng::ObjectRef ref, float timeWait, float time) {
  if (timeWait > 0.0f) co_await eng::waitSeconds(timeWait);
  eng::SceneObject* obj = ref.get();
  if (!obj) co_return;
  time = PLAY::Motion::Card(time);
  eng::TweenManager& tweens = self->engine().tweens();
  const eng::Vec2 scale = obj->localScale();
  // The card jumps to its reversed angle and turns back to zero while it swells and shrinks. For a
  // time of 0.4, it grows to 1.2 times its size in 0.2 seconds and returns in the next 0.2. The
  // starting scale is read beforehand so the card returns to it.
  obj->setLocalRotation({0.0f, 180.0f, 0.0f});
  tweens.scale(*obj, scale * 1.2f, time * 0.5f).onComplete([obj, scale, time, &tweens] {
    tweens.scale(*obj, scale, time * 0.5f);
  });
  tweens.rotate(*obj, {0.0f, 0.0f, 0.0f}, time);
  if (time > 0.0f) co_await eng::waitSeconds(time);
  if (eng::SceneObject* done = ref.get()) done->setLocalRotation({0.0f, 0.0f, 0.0f});
}

void SPIGamePlayManagerUI::SetSpriteAfter(Object* obj, const std::string& sprite, float timeWait) {
  if (obj) startRoutine(_SetSpriteAfter(obj->ref(), sprite, timeWait));
}

eng::Routine SPIGamePlayManagerUI::_SetSpriteAfter(eng::ObjectRef ref, std::string sprite, float timeWait) {
  // The sprite name is taken by value because the routine outlives the caller's string, which in
  // FlipCard is a temporary.
  if (timeWait > 0.0f) co_await eng::waitSeconds(timeWait);
  // A face chosen before the wait shows in the face set chosen by now.
  if (eng::SceneObject* obj = ref.get()) obj->setSprite(FaceSetSwitch::Chosen(sprite));
}

void SPIGamePlayManagerUI::HideAfter(Object* obj, float time) {
  if (obj) startRoutine(_HideAfter(obj->ref(), time));
}

eng::Routine SPIGamePlayManagerUI::_HideAfter(eng::ObjectRef ref, float time) {
  co_await eng::waitSeconds(time);
  if (eng::SceneObject* obj = ref.get()) obj->setActive(false);
}

// ---- column re-lays and flights

void SPIGamePlayManagerUI::SortLayerColumnAfter(SPIColumn column, float time) {
  const auto c = static_cast<std::size_t>(At(column));
  // A new request replaces the one still waiting for the same column, so a burst of moves leads to
  // one re-lay, timed from the last request.
  stopRoutine(_sortLayer[c]);
  _sortPending[c] = true;
  _sortLayer[c] = startRoutine(_SortColumnAfter(this, column, time));
}

eng::Routine SPIGamePlayManagerUI::_SortColumnAfter(SPIGamePlayManagerUI* self, SPIColumn column, float time) {
  co_await eng::waitSeconds(time);
  self->_model->UpdatePositionCard(column);
  co_await eng::waitSeconds(0.02);
  self->_model->SortLayer(column);
  const auto c = static_cast<std::size_t>(At(column));
  self->_sortPending[c] = false;
  self->_sortLayer[c] = {};
}

void SPIGamePlayManagerUI::StopSortLayer(SPIColumn column) {
  const auto c = static_cast<std::size_t>(At(column));
  if (!_sortPending[c]) return;
  // The layers are put right at once instead of waiting for the routine, which is then cancelled.
  // A column with nothing pending is left alone.
  _model->SortLayer(column);
  stopRoutine(_sortLayer[c]);
  _sortPending[c] = false;
}

void SPIGamePlayManagerUI::StopSortLayer() {
  for (int c = 0; c < kSPIColumnCount; ++c) StopSortLayer(ColumnAt(c));
}

void SPIGamePlayManagerUI::ScaleAfter(Object* obj, float scale, float timeWait, float timeScale) {
  if (obj) startRoutine(_ScaleAfter(this, obj->ref(), scale, timeWait, timeScale));
}

eng::Routine SPIGamePlayManagerUI::_ScaleAfter(SPIGamePlayManagerUI* self, eng::ObjectRef ref, float scale, float wait, float time) {
  if (wait > 0.0f) co_await eng::waitSeconds(wait);
  if (eng::SceneObject* obj = ref.get()) self->engine().tweens().scale(*obj, {scale, scale}, time);
  co_await eng::waitSeconds(time);
  eng::SceneObject* obj = ref.get();
  // During the waits the card may have left the columns or joined a completed run; its column is
  // re-examined only if it is still in play.
  if (!obj || self->_model->GetArea(obj) != SPIArea::Playing || self->_model->IsCompleteContain(obj)) co_return;
  self->_model->CardCanMove(self->_model->GetColumn(obj));
}

void SPIGamePlayManagerUI::MoveTo(Object* obj, SPIComplete complete, int layer, float timeWait, float time) {
  if (!obj) return;
  // Undo is shut off while a run flies home. _CheckWinAfter refreshes the button once the cards
  // have landed.
  if (_undoButton && _undoButton->button()) _undoButton->button()->setEnabled(false);
  startRoutine(_MoveAfter(this, obj->ref(), complete, layer, timeWait, time));
}

eng::Routine SPIGamePlayManagerUI::_MoveAfter(SPIGamePlayManagerUI* self, eng::ObjectRef ref, SPIComplete complete,
                                              int layer, float timeWait, float time) {
  time = PLAY::Motion::Card(time);
  eng::TweenManager& tweens = self->engine().tweens();
  if (self->_undoButton && self->_undoButton->button()) self->_undoButton->button()->setEnabled(false);
  co_await eng::waitSeconds(SPIConfig::SPIMove::TimePlayToComplete + 0.25f);
  if (eng::SceneObject* obj = ref.get()) tweens.scale(*obj, {1.2f, 1.2f}, timeWait - 0.65f);
  co_await eng::waitSeconds(std::max(0.0f, timeWait - 0.65f));
  eng::SceneObject* obj = ref.get();
  eng::SceneObject* pile = self->GetTransformCardComplete(complete);
  // If the card no longer belongs to a completed run after the waits, the flight is dropped before
  // it changes parent.
  if (!obj || !pile || !self->_model->IsCompleteContain(obj)) co_return;
  obj->setParent(pile, true);
  obj->setDrawOrder(layer);
  // The steps overlap. With a time of 0.3 the move starts at 0, the shrink at 0.1 and a second
  // move to the same target at 0.2, ending at 0.4 seconds.
  tweens.move(*obj, {}, time * 2.0f / 3.0f);
  co_await eng::waitSeconds(time / 3.0f);
  if ((obj = ref.get())) tweens.scale(*obj, {1.0f, 1.0f}, time * 2.0f / 3.0f);
  co_await eng::waitSeconds(time / 3.0f);
  if ((obj = ref.get())) tweens.move(*obj, {}, time * 2.0f / 3.0f);
  co_await eng::waitSeconds(time * 2.0f / 3.0f);
  PLAY::PlayEffect(Sound::CompleteCard);
  // The pile is looked up afresh because the orientation, and with it the placeholder, may have
  // changed during the flight.
  if ((pile = self->GetTransformCardComplete(complete))) self->EffectComplete(pile->worldPosition());
  self->StartCheckWin(1.0f);
}

void SPIGamePlayManagerUI::EffectComplete(eng::Vec2 position) {
  if (!_lightBorderCard) return;
  Object& flash = engine().instantiate(*_lightBorderCard, &object());
  flash.setWorldPosition(position);
  flash.setActive(true);
  flash.setLocalScale(0.3f);
  engine().tweens().scale(flash, {1.0f, 1.0f}, 0.9f);
  engine().tweens().fade(flash, 0.0f, 1.0f);
  // The flash is removed after 0.61 seconds, before its 0.9 second growth and 1 second fade have
  // run out.
  startRoutine(_DestroyAfter(flash.ref(), 0.61f));
}

eng::Routine SPIGamePlayManagerUI::_DestroyAfter(eng::ObjectRef ref, float time) {
  co_await eng::waitSeconds(time);
  if (eng::SceneObject* obj = ref.get()) obj->destroy();
}

void SPIGamePlayManagerUI::MoveTo(Object* obj, Object* parent, eng::Vec2 position, int layer, float timeWait, float timeMove) {
  if (!obj || !parent) return;
  // Input goes off at the call, before the wait, so the card cannot be picked up while its flight
  // is pending.
  SPIGamePlayManager::SetCardInput(*obj, false);
  startRoutine(_MoveTo(this, obj->ref(), parent->ref(), position, layer, timeWait, timeMove));
}

eng::Routine SPIGamePlayManagerUI::_MoveTo(SPIGamePlayManagerUI* self, eng::ObjectRef ref, eng::ObjectRef parentRef,
                                           eng::Vec2 position, int layer, float timeWait, float timeMove) {
  if (timeWait > 0.0f) co_await eng::waitSeconds(timeWait);
  eng::SceneObject* obj = ref.get();
  eng::SceneObject* parent = parentRef.get();
  if (!obj || !parent) co_return;
  timeMove = PLAY::Motion::Card(timeMove);
  obj->setParent(parent, true);
  obj->setDrawOrder(layer);
  self->engine().tweens().move(*obj, position, timeMove);
  co_await eng::waitSeconds(timeMove + 0.01f);
  // The extra 0.01 second lets the move finish before the re-lay sets positions. The column comes
  // from the model as it stands now, and a card that ended outside the columns needs no re-lay.
  if (!(obj = ref.get()) || self->_model->GetArea(obj) != SPIArea::Playing) co_return;
  const SPIColumn column = self->_model->GetColumn(obj);
  self->_model->SortLayer(column);
  self->_model->UpdatePositionCard(column);
  self->_model->CardCanMove(column);
}

// ---- win

void SPIGamePlayManagerUI::StartCheckWin(float time) {
  // Each landing card restarts the wait, so the check runs after the last one. The added second
  // makes the default delay two seconds.
  stopRoutine(_checkWin);
  _checkWin = startRoutine(_CheckWinAfter(this, time + 1.0f));
}

eng::Routine SPIGamePlayManagerUI::_CheckWinAfter(SPIGamePlayManagerUI* self, float time) {
  co_await eng::waitSeconds(time);
  self->_checkWin = {};
  self->UpdateUndoButton();
  if (!self->_hadWon) self->_CheckWin();
}

bool SPIGamePlayManagerUI::_CheckWin() {
  if (!_model->CheckWin()) return false;
  SPIDataManager& data = SPIDataManager::Instance();
  if (_LockScreen) _LockScreen->setActive(false);
  if (_undoButton && _undoButton->button()) _undoButton->button()->setEnabled(false);
  // The score is taken before ResetScore, because the statistics and the win hooks below need the
  // final figure.
  const int score = data.GetTotalScorePlusBonus();
  static std::minstd_rand random(std::random_device{}());
  const int effect = static_cast<int>(random() % 4);
  _hadWon = true;
  if (!_autoPlay) {
    data.IncreaseWinCount();
    data.SetHighScore(score);
    data.Statistics().GameWon(RuleSetOf(data.TypePlaying()), static_cast<std::int64_t>(data.GetGameSaveRecord().time),
                              data.GetStepCount(), score);
  }
  data.ClearGameSave();
  data.ResetScore();
  StopTimeCount();
  stopRoutine(_hintRoutine);
  // StartWinEffect takes precedence and receives an effect number from 0 to 3; ShowWin is called
  // when no such hook is set.
  if (Hooks.StartWinEffect) Hooks.StartWinEffect(effect, score);
  else if (Hooks.ShowWin) Hooks.ShowWin("YOU WIN", score);
  return true;
}

// ---- clock

void SPIGamePlayManagerUI::StartTimeCount() {
  // Stopping the old routine first keeps two clocks from running together and counting each second
  // twice.
  StopTimeCount();
  _clock = startRoutine(_TimeCount(this));
}

void SPIGamePlayManagerUI::StopTimeCount() { stopRoutine(_clock); }

eng::Routine SPIGamePlayManagerUI::_TimeCount(SPIGamePlayManagerUI* self) {
  SPIDataManager& data = SPIDataManager::Instance();
  for (;;) {
    self->UpdateTimeCount();
    co_await eng::waitSeconds(1.0);
    // The scope opens after the wait and closes at the end of the pass, so it is never held across
    // a suspension.
    const eng::SaveScope save;  // the second on the clock and its point off the score: one commit
    data.IncreaseTimeCount();
    data.SubScore(SPITypeScore::Time);
    self->UpdateScoreCount();
  }
}

}  // namespace VOK::SPIDER
