/*
 * Turns stock taps into dealt rows. StartGame makes one hidden, face-down object for each stock
 * card, so the deck manager's lists must be filled before it runs. DeckButton checks the columns
 * and the stock, lets the model move a row, then only animates what has already been moved. Timed
 * routines follow: one per column looks for a completed run, and a last one enables the stock
 * images again.
 */
#include "spider_play/SPIDeckManagerUI.h"

#include "engine/Engine.h"
#include "engine/routine/Wait.h"
#include "play/Motion.h"
#include "play/PlaySound.h"
#include "play/StopRoutines.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "engine/platform/SaveScope.h"

namespace VOK::SPIDER {

void SPIDeckManagerUI::awake() {
  _SPIGamePlayManagerUI = object().getComponent<SPIGamePlayManagerUI>();
  if (!_SPIGamePlayManagerUI) return;
  // Both layouts' images are wired at once, so a change of orientation needs no new listeners.
  for (Resolution resolution : {Resolution::Portrait, Resolution::Landscape})
    for (eng::SceneObject* image : _SPIGamePlayManagerUI->GetListDeck(resolution))
      if (image->button()) image->button()->onClick.add([this] { DeckButton(); });
}

void SPIDeckManagerUI::onDisable() {
  PLAY::StopOwnRoutines(*this);
  // Stopping the routines also stops the one that would reset this value; left above zero, it
  // would make DeckButton ignore every later tap.
  _timeDelay = 0.0f;
}

void SPIDeckManagerUI::StartGame() {
  if (!_SPIGamePlayManagerUI) return;
  SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  const SPIDeckManager& deck = SPIDeckManager::Instance();
  ui.ShowStockImages(deck.GetSizeDeck(), false);
  for (const SPICard& card : deck.GetAllCardDeck()) {
    eng::SceneObject* obj = ui.CreateCard(ui.GetDeckParent());
    if (!obj) return;
    obj->setActive(false);
    model.InsertCardDeck(obj);
    model.Register(obj, card, SPIArea::Deck, true);
    obj->setSprite(ui.GetSpriteCardBack());
  }
}

void SPIDeckManagerUI::DeckButton() {
  if (!_SPIGamePlayManagerUI || _timeDelay > 0.0f) return;
  const eng::SaveScope save;  // the dealt row, the count and the score: one commit
  SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  SPIDataManager& data = SPIDataManager::Instance();
  SPIDeckManager& deck = SPIDeckManager::Instance();
  // The debounce starts before the checks below, so a refused tap is held off as well.
  startRoutine(_delayDeckPress(this));
  ui.SetEnableAllListDeck(false);
  if (!data.GetAutoPlay()) ui.ResetHintUI();
  bool refused = false;
  // The loop does not stop at the first empty column, so each empty one gets its shake.
  for (int c = 0; c < kSPIColumnCount; ++c) {
    if (model.GetSizeCardPlay(ColumnAt(c)) > 0) continue;
    refused = true;
    if (eng::SceneObject* parent = ui.GetTransformCardPlay(ColumnAt(c)); parent && PLAY::Motion::Shakes()) {
      engine().tweens().stop(*parent, true);
      engine().tweens().shakePosition(*parent, 0.3f, {20.0f, 20.0f}, 10, 90.0f, true);
      engine().tweens().shakeRotation(*parent, 0.3f, 20.0f, 10, 90.0f, true);
    }
  }
  // A refusal comes before the step count and the model are touched, so only the stock images have
  // to be enabled again.
  if (refused || deck.GetSizeDeck() < kSPIColumnCount) {
    ui.SetEnableAllListDeck(true);
    PLAY::PlayEffect(Sound::CannotMove);
    return;
  }
  data.IncreaseStepCount();
  ui.UpdateStepCount();
  // The size check above guarantees a full row here. It is copied before the model deals it,
  // because the animation below still needs to know which card went to which column.
  const std::vector<SPICard> row = *deck.GetCardDeck();
  model.ChangeDeckToPlaying(ui.GetCardPlayParents());
  const int after = deck.GetSizeDeck();
  // Picks the image the row leaves from: with 40 cards left after the deal it is 4 - 4 = 0, with
  // none left it is 4.
  eng::SceneObject* image = ui.GetTransformListDeck(4 - after / kSPIColumnCount);
  for (int i = 0; i < kSPIColumnCount; ++i) {
    eng::SceneObject* obj = model.GetObject(row[static_cast<std::size_t>(i)]);
    if (!obj) continue;
    // Cards start 0.075 apart and turn 0.3 after they start. Before Motion::Card adjusts the
    // times, the tenth starts at 0.675 and turns at 0.975. The face sprite is set at the moment
    // the flip begins.
    const float d = PLAY::Motion::Card(0.075f * static_cast<float>(i));
    const float turn = d + PLAY::Motion::Card(0.3f);
    obj->setSprite(ui.GetSpriteCardBack());
    if (image) obj->setWorldPosition(image->worldPosition());
    if (SoundController* sounds = SoundController::Instance()) sounds->PlayEffectAfter(Sound::Deal, d);
    obj->setDrawOrder(500);
    ui.FlipCardAfter(obj, turn, 0.3f);
    ui.SetSpriteAfter(obj, ui.GetSpriteCard(row[static_cast<std::size_t>(i)].Index()), turn);
    ui.MoveTo(obj, ui.GetTransformCardPlay(ColumnAt(i)),
              {0.0f, model.GetNewDistanceCard(obj, ui.GetCurrentResolution())}, 500 + i, d,
              SPIConfig::SPIMove::TimeDeckToPlay);
    // Each column is checked 1.05 seconds after the tap, later than the last unadjusted turn at
    // 0.975.
    startRoutine(_CheckToCompleteAfter(this, ColumnAt(i), 0.3f + 0.75f));
  }
  // At 1.35 seconds the images come back, after the column checks at 1.05, so the next row waits
  // for them.
  startRoutine(_SetDeckButtonAfter(this, true, 0.3f + 1.05f));
  ui.ShowStockImages(after, false);
}

// _timeDelay is not counted down; it holds the full value until the wait ends and serves as a
// flag.
eng::Routine SPIDeckManagerUI::_delayDeckPress(SPIDeckManagerUI* self) {
  self->_timeDelay = kDebounce;
  co_await eng::waitSeconds(kDebounce);
  self->_timeDelay = 0.0f;
}

eng::Routine SPIDeckManagerUI::_SetDeckButtonAfter(SPIDeckManagerUI* self, bool value, float timeWait) {
  co_await eng::waitSeconds(timeWait);
  if (self->_SPIGamePlayManagerUI) self->_SPIGamePlayManagerUI->SetEnableAllListDeck(value);
}

eng::Routine SPIDeckManagerUI::_CheckToCompleteAfter(SPIDeckManagerUI* self, SPIColumn column, float waitTime) {
  co_await eng::waitSeconds(waitTime);
  // Opened after the wait, so the scope covers only the work done on resuming and is not held
  // while the routine sleeps.
  const eng::SaveScope save;  // the run sent home, its points and the card it uncovers: one commit
  SPIGamePlayManagerUI* ui = self->_SPIGamePlayManagerUI;
  if (ui && ui->Model().CheckToComplete(column))
    ui->FlipCard(column, SPIConfig::SPIMove::TimePlayToComplete + 0.91f + 0.5f + 0.1f, 0.4f);
}

}  // namespace VOK::SPIDER
