/*
 * Finishes a game by sending column tops to the foundations one at a time, once no card is left in
 * the deck area. A click on the button locks the board and starts a routine that sweeps the
 * columns, pausing after each card sent. Each send updates the scene objects, the card records and
 * the score together. After the sweeps the routine adds a step bonus, settles the foundations and
 * saves, then either the game is won or the board is unlocked.
 */
#include "solitaire_play/SOLAutoDone.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "play/Motion.h"
#include "shell/GameTimeManager.h"
#include "solitaire_play/SOLConfig.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLGameLogic.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLHint.h"
#include "solitaire_play/SOLScore.h"
#include "solitaire_play/SOLSound.h"
#include "solitaire_play/SOLStopRoutines.h"
#include "engine/platform/SaveScope.h"

namespace VOK::SOLITAIRE {
namespace {

// A sweep over a board that can still advance sends at least one card, so 52 sweeps are enough for
// a full deck.
constexpr int kSweeps = 52;
constexpr int kBonusStepLimit = 200;
constexpr int kSendPoints = 2;

void SetEffectVolume(float volume) {
  if (SoundController* sound = SoundController::Instance()) sound->SetVolumeEffect(volume);
}

}  // namespace

SOLAutoDone::SOLAutoDone(const nlohmann::json& params)
    : _buttonPath(params.value("button", std::string("AutoDone"))) {}

void SOLAutoDone::awake() {
  _SOLGamePlayManager = object().getComponent<SOLGamePlayManager>();
  _AutoDoneButton = object().find(_buttonPath);
  // Without the controller or the button the click is never connected, so the later methods can
  // use both pointers.
  if (!_SOLGamePlayManager || !_AutoDoneButton || !_AutoDoneButton->button()) {
    eng::log("SOLAutoDone: missing the play controller or the button " + _buttonPath);
    return;
  }
  _SOLGameLogic = &_Manager().GetGameLogic();
  _AutoDoneButton->button()->onClick.add([this] { AutoButton(); });
}

void SOLAutoDone::onDisable() {
  StopOwnRoutines(*this);
  // The handle doubles as AutoButton's test for a routine in progress, so it is emptied together
  // with the stop.
  _checkCardToMove = {};
}

void SOLAutoDone::AutoButton() {
  if (!_SOLGamePlayManager || _checkCardToMove) return;
  SOLGamePlayManager& manager = _Manager();
  manager.ResetHint();
  _AutoDoneButton->button()->setInteractable(false);
  PlayEffect(Sound::ButtonClick);
  // The sweeps look only at column tops, so a card in the stock or talon would never be reached.
  // The button is handed back and nothing starts.
  if (!manager.CardInDeck.empty()) {
    _AutoDoneButton->button()->setInteractable(true);
    return;
  }
  _LockInput();
  _checkCardToMove = startRoutine(_CheckCardToMove(this));
}

// No card, undo or hint takes input any more: the board finishes by itself and is won.
void SOLAutoDone::_LockInput() {
  SOLGamePlayManager& manager = _Manager();
  for (const auto* lists : {&manager.CardStay, &manager.CardComplete})
    for (const auto& list : *lists)
      for (eng::SceneObject* card : list) SOLGamePlayManager::SetCardInput(*card, false);
  manager.SetBoardLocked(true);
  manager.UpdateUndoButton();
  if (SOLHint* hint = object().getComponent<SOLHint>()) hint->SetButtonInteractable(false);
}

// Uses self again after every wait, so the component must stay alive while this runs; onDisable
// stops it.
eng::Routine SOLAutoDone::_CheckCardToMove(SOLAutoDone* self) {
  SetEffectVolume(0.6f);
  int sent = 0;
  for (int sweep = 0; sweep < kSweeps; ++sweep) {
    for (int c = 0; c < kColumnCount; ++c) {
      // A column with nothing to send is passed without a wait, so sweeps that find no move cost
      // no time on screen.
      if (!self->_SendTop(static_cast<SOLColumnStay>(c), sent)) continue;
      ++sent;
      co_await eng::waitSeconds(GameTimeManager::Instance().SOLAutoDone());
    }
  }
  SetEffectVolume(1.0f);
  // Opened after the last wait, so this scope never spans a suspended routine.
  const eng::SaveScope save;  // the bonus, the settled foundations and a win: one commit
  SOLDataManager& data = SOLDataManager::Instance();
  // The step count already includes the cards sent above. 150 steps give 400 - 300 = 100 points
  // and 199 give 2; from 200 on the formula would reach zero and then go negative, hence the
  // limit.
  if (data.GetStepCount() < kBonusStepLimit) data.AddScore(400 - 2 * data.GetStepCount());
  self->_SettleFoundations();
  data.UpdateGameSave();
  self->_checkCardToMove = {};
  if (!self->_Manager().CheckWin()) self->_UnlockInput();
}

// Cards the foundations did not take stay where they are and can be played by hand.
void SOLAutoDone::_UnlockInput() {
  SOLGamePlayManager& manager = _Manager();
  eng::log("SOLAutoDone: some cards could not be sent home; the board is played by hand again");
  // Input follows ObjectIsFlip card by card, rather than being switched on for the whole column.
  for (const auto& column : manager.CardStay)
    for (eng::SceneObject* card : column) SOLGamePlayManager::SetCardInput(*card, manager.ObjectIsFlip(card));
  manager.SetBoardLocked(false);
  manager.UpdateUndoButton();
  if (SOLHint* hint = object().getComponent<SOLHint>()) hint->SetButtonInteractable(true);
}

// Sends the column's last card to the first foundation that takes it and returns whether it moved.
// Each object in a column must have a card, because the result of CardOf is dereferenced
// unchecked.
bool SOLAutoDone::_SendTop(SOLColumnStay column, int sent) {
  SOLGamePlayManager& manager = _Manager();
  const auto& list = manager.CardStay[static_cast<std::size_t>(column)];
  if (list.empty()) return false;
  eng::SceneObject* obj = list.back();
  const CORE::Card card = *manager.CardOf(obj);
  const SOLDeckManager& deck = SOLDeckManager::Instance();
  for (int p = 0; p < kCompleteCount; ++p) {
    const auto slot = static_cast<SOLCompletePosition>(p);
    // An empty foundation takes only an ace; an occupied one needs the next card of its suit.
    const bool fits = deck.ColumnIsNull(slot) ? SOLGameLogic::IsAce(card) : _SOLGameLogic->IsStrraightSameSuit(card, slot);
    if (!fits) continue;
    const eng::SaveScope save;  // one card sent home, its points and count: one commit
    SOLDataManager& data = SOLDataManager::Instance();
    // Scored before the move, while the object is still in its column and recorded under Playing.
    data.AddScore(SOLScore::GetScore(obj, SOLArea::Playing, SOLArea::Complete, false, true, manager.IsLastObject(obj),
                                     SOLGameLogic::IsKing(card)) +
                  kSendPoints);
    PlayEffect(Sound::CompleteCard);
    // The order rises with sent, so a later card is drawn above those sent before it.
    obj->setDrawOrder(SOLConfig::SOLLayer::LayerStart + 50 + sent);
    _MoveCardToComplete(obj, manager.GetParentCardComplete(slot), column, slot);
    data.IncreaseStepCount();
    manager.EffectComplete(slot);
    manager.UpdateScore();
    manager.UpdateStep();
    return true;
  }
  return false;
}

void SOLAutoDone::_MoveCardToComplete(eng::SceneObject* mainObject, eng::SceneObject* parentObject,
                                      SOLColumnStay begin, SOLCompletePosition end) {
  SOLGamePlayManager& manager = _Manager();
  // The object lists, the deck's cards and the area lookup describe the same position, so all
  // three change together, even when there is no parent to move to.
  manager.ChangePlayingObjectToComplete(mainObject, begin, end);
  SOLDeckManager::Instance().ChangeCardPlayingToComplete(*manager.CardOf(mainObject), begin, end);
  manager.ChangeDictObjectArea(mainObject, SOLArea::Complete);
  if (!parentObject) return;
  mainObject->setParent(parentObject, true);
  // An older motion would compete with the new one for the card's position. The new motion is
  // timed by the same value as the pause between cards.
  engine().tweens().stop(*mainObject, false);
  engine().tweens().move(*mainObject, {}, PLAY::Motion::Card(GameTimeManager::Instance().SOLAutoDone()));
}

// Each foundation card lies exactly on its slot, at full size.
void SOLAutoDone::_SettleFoundations() {
  for (const auto& slot : _Manager().CardComplete) {
    for (eng::SceneObject* card : slot) {
      // The last card may still be moving when the sweeps end; a running tween would overwrite the
      // position set here.
      engine().tweens().stop(*card, false);
      card->setLocalPosition({});
      card->setLocalScale(1.0f);
    }
  }
}

}  // namespace VOK::SOLITAIRE
