/*
 * Takes the player's last step off the undo list and brings the board, the score and the save back
 * in line with it. Undo() pops one step and splits on its kind: a stock press goes to the deck UI,
 * a card move to _UndoCardMove. That method compares where the card lies now with the area
 * recorded in the step and calls the helper for that pair. The helpers change the card lists first
 * and the card's area entry after them; only then does the card get its new parent.
 */
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "solitaire_play/SOLConfig.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLSound.h"
#include "engine/platform/SaveScope.h"

// Taking back the last move or stock press.
namespace VOK::SOLITAIRE {
namespace {

constexpr int kLayerBackToDeck = SOLConfig::SOLLayer::LayerStart + 50;

// A card that has left the lists of its place lies on top of the talon fan again.
void BackOnTalon(SOLGamePlayManager& manager, SOLGamePlayManager::Object* obj, SOLArea area) {
  manager.ChangeDictObjectArea(obj, area);
  if (SOLDeckUIManager* deckUI = manager.GetDeckUIManager()) deckUI->AddCardAppear(obj);
  // Comes last, so that the refresh sees the card both in its new area and in the fan.
  manager.UpdateDeck();
}

}  // namespace

void SOLGamePlayManager::Undo() {
  // These two calls stand before the check below, so a press on undo clears the hint and counts as
  // input even when there is nothing to take back.
  ResetHint();
  if (Hooks.PaneBotRestart) Hooks.PaneBotRestart();
  // While the board plays by itself (replay, auto-complete) its moves are not the player's to take back.
  if (ListStepUndo.empty() || IsBoardLocked()) return;
  const eng::SaveScope save;  // the step taken back, the count and the score: one commit
  // A copy, because pop_back() destroys the list's own element while the step is still read
  // further down.
  const SOLUndo step = ListStepUndo.back();
  ListStepUndo.pop_back();
  PlayEffect(Sound::ButtonClick);
  SOLDataManager& data = SOLDataManager::Instance();
  data.IncreaseStepCount();
  UpdateStep();
  // The deck UI takes back a stock press from the recorded deck position alone; this branch leaves
  // the score as it is.
  if (step.GetDeckPress()) {
    if (_SOLDeckUIManager) _SOLDeckUIManager->UndoDeckPress(step.GetPositionDeck());
    UpdateUndoButton();
    return;
  }
  _UndoCardMove(step);
  // The sign is turned round: a move that earned 10 takes 10 away here, and one that cost 15 gives
  // 15 back.
  data.AddScore(-step.GetScore());
  UpdateUndoButton();
  data.UpdateGameSave();
  UpdateScore();
  CheckAutoDone();
}

// Picks the helper from two areas: `now`, where the card lies, and `from`, where it lay before the
// move. For a card that went from a column to a foundation, now is Complete and from is Playing,
// so _UndoCompleteToPlaying carries it back and _RestoreFace then deals with the card the move had
// uncovered.
void SOLGamePlayManager::_UndoCardMove(const SOLUndo& step) {
  Object* obj = step.GetObject();
  const std::optional<SOLArea> now = AreaOf(obj);
  // The moves handled here end in a column or on a foundation, so a card now in the deck area does
  // not fit the step.
  if (!CardOf(obj) || !now || *now == SOLArea::Deck) {
    eng::log("SOLGamePlayManager: the step taken back names no card on the board; nothing is moved");
    return;
  }
  const SOLArea from = step.GetArea();
  PlayEffect(from == SOLArea::Complete ? Sound::CompleteCard : Sound::Move);
  if (*now == SOLArea::Complete) {
    const SOLCompletePosition at = GetObjectCompletePosition(obj);
    if (from == SOLArea::Deck) {
      _UndoCompleteToDeck(obj, at, step.GetPositionDeck(), SOLArea::Deck);
    } else if (from == SOLArea::Complete) {
      _UndoCompleteToComplete(obj, at, step.GetCompletePosition(), SOLArea::Complete);
    } else {
      _UndoCompleteToPlaying(obj, at, step.GetColumnStay(), SOLArea::Playing);
      _RestoreFace(step);
    }
  } else {
    // Read before a helper changes the entry. A card whose area is neither Complete nor Deck must
    // have a column entry, since at() throws without one.
    const SOLColumnStay at = DictObjectInPlaying.at(obj);
    if (from == SOLArea::Complete) {
      _UndoPlayingToComplete(obj, at, step.GetCompletePosition(), SOLArea::Complete);
      _RestoreFace(step);
    } else if (from == SOLArea::Playing) {
      _UndoPlayingToPlaying(obj, at, step.GetColumnStay(), SOLArea::Playing);
      _RestoreFace(step);
    } else {
      _UndoPlayingToDeck(obj, at, step.GetPositionDeck(), SOLArea::Deck);
    }
  }
  // The parent is looked up only after the helper has updated the lists.
  _ChangeParent(obj, _UndoParent(step), from, &step);
}

// The parent the card goes back to: the place it came from, in the orientation shown now (the
// recorded parent belongs to the orientation of the move, which may have changed since).
SOLGamePlayManager::Object* SOLGamePlayManager::_UndoParent(const SOLUndo& step) const {
  if (step.GetArea() == SOLArea::Playing) return GetParentCardStay(step.GetColumnStay());
  if (step.GetArea() == SOLArea::Complete) return GetParentCardComplete(step.GetCompletePosition());
  return _SOLDeckUIManager ? _SOLDeckUIManager->GetParentOfCardInDeck() : step.GetParent();
}

// The card that the move turned up is turned down again and takes no input.
void SOLGamePlayManager::_RestoreFace(const SOLUndo& step) {
  Object* previous = step.GetPreviousObject();
  const std::optional<CORE::Card> card = CardOf(previous);
  if (!card) return;
  ChangeDictCardFlip(*card, step.GetPreviousIsFlip());
  if (step.GetPreviousIsFlip()) return;
  PlayEffect(Sound::Flip);
  // A tween still running on the card would write over the rotation set next, so it is stopped
  // first.
  engine().tweens().stop(*previous, true);
  previous->setLocalRotation({});
  previous->setSprite(GetCardBack());
  SetCardHandler(*previous, false);
}

void SOLGamePlayManager::_UndoPlayingToPlaying(Object* mainObject, SOLColumnStay oldColumn, SOLColumnStay newColumn,
                                               SOLArea area) {
  ChangeDictObjectPlaying(mainObject, newColumn);
  ChangeColumnObjectCardStay(mainObject, oldColumn, newColumn);
  ChangeDictObjectArea(mainObject, area);
  // One column grew and the other shrank, so both are rescaled, after the lists have changed.
  UpdateScale(oldColumn);
  UpdateScale(newColumn);
}

void SOLGamePlayManager::_UndoPlayingToComplete(Object* mainObject, SOLColumnStay columnStay,
                                                SOLCompletePosition position, SOLArea area) {
  EffectComplete(position);
  ChangePlayingObjectToComplete(mainObject, columnStay, position);
  // SOLDeckManager keeps piles of its own beside the object lists. Both have to change together,
  // or later move checks would judge a board other than the one on screen.
  SOLDeckManager::Instance().ChangeCardPlayingToComplete(DictObjectToCard.at(mainObject), columnStay, position);
  ChangeDictObjectArea(mainObject, area);
  UpdateScale(columnStay);
}

void SOLGamePlayManager::_UndoPlayingToDeck(Object* mainObject, SOLColumnStay columnStay, int positionInDeck,
                                            SOLArea area) {
  mainObject->setDrawOrder(kLayerBackToDeck);
  ChangePlayingObjectToDeck(mainObject, columnStay, positionInDeck);
  SOLDeckManager::Instance().ChangeCardPlayingToDeck(DictObjectToCard.at(mainObject), columnStay, positionInDeck);
  BackOnTalon(*this, mainObject, area);
  UpdateScale(columnStay);
}

void SOLGamePlayManager::_UndoCompleteToPlaying(Object* mainObject, SOLCompletePosition position,
                                                SOLColumnStay columnStay, SOLArea area) {
  ChangeCompleteObjectToPlaying(mainObject, position, columnStay);
  SOLDeckManager::Instance().ChangeCardCompeteToPlaying(DictObjectToCard.at(mainObject), position, columnStay);
  ChangeDictObjectArea(mainObject, area);
  UpdateScale(columnStay);
}

void SOLGamePlayManager::_UndoCompleteToComplete(Object* mainObject, SOLCompletePosition begin,
                                                 SOLCompletePosition end, SOLArea area) {
  ChangeCompleteObjectToComplete(mainObject, begin, end);
  SOLDeckManager::Instance().ChangeCardCompleteToComplete(DictObjectToCard.at(mainObject), begin, end);
  ChangeDictObjectArea(mainObject, area);
}

void SOLGamePlayManager::_UndoCompleteToDeck(Object* mainObject, SOLCompletePosition position, int positionInDeck,
                                             SOLArea area) {
  mainObject->setDrawOrder(kLayerBackToDeck);
  ChangeCompleteObjectToDeck(mainObject, position, positionInDeck);
  SOLDeckManager::Instance().ChangeCardCompleteToDeck(DictObjectToCard.at(mainObject), position, positionInDeck);
  BackOnTalon(*this, mainObject, area);
}

}  // namespace VOK::SOLITAIRE
