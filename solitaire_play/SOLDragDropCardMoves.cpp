/*
 * Carries out a move between talon, columns and foundations once its start and target are known.
 * ChangeArea picks one of six methods by the begin and end areas; each tests the move in full
 * before changing anything, and a refused one sends the cards back and returns false. A move that
 * is made updates the object lists and the board together, and then ChangeArea records the undo
 * entry, the score and the step. The piles involved are not arguments but the _...OnBegin and
 * _...OnEnd fields, so the caller has to set these and call RecordStart first.
 */
#include "engine/Engine.h"
#include "solitaire_play/SOLConfig.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDealCard.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLDragDropCard.h"
#include "solitaire_play/SOLGameLogic.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLScore.h"
#include "solitaire_play/SOLSound.h"

// The move entry point and the six moves between the talon, the columns and the foundations.
namespace VOK::SOLITAIRE {
namespace {

constexpr float kMove = SOLConfig::SOLMove::TimeCardMove;
constexpr int kLayer = SOLConfig::SOLLayer::LayerMove;

}  // namespace

void SOLDragDropCard::ChangeArea(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin, SOLArea end,
                                 bool endDrag) {
  if (!_SOLGamePlayManager || !obj) return;
  SOLGamePlayManager& manager = _Manager();
  // A tap or a replayed move starts from the draw order RecordStart noted; a dropped card keeps
  // the one it has.
  if (!endDrag) obj->setDrawOrder(_LayerDefault);
  // A lifted card hangs from the root layer, so where it lay is read from its parent at the start.
  const bool inPlaying = manager.AreaOf(obj) == SOLArea::Playing && manager.AreaOf(_ParentOfCard).has_value();
  // Read before the move, because afterwards the card is in another pile and the score would be
  // worked out from the wrong place.
  const bool lastOfColumn = manager.IsLastObject(obj);
  const std::optional<CORE::Card> card = manager.CardOf(obj);
  const bool isKing = card && SOLGameLogic::IsKing(*card);
  bool made = false;
  if (begin == SOLArea::Deck && end == SOLArea::Complete) made = _ChangeAreaDeckToComplete(obj, parent, begin, end);
  else if (begin == SOLArea::Deck && end == SOLArea::Playing) made = _ChangeAreaDeckToPlaying(obj, parent, begin, end);
  else if (begin == SOLArea::Playing && end == SOLArea::Complete) made = _ChangeAreaPlayingToComplete(obj, parent, begin, end);
  else if (begin == SOLArea::Playing && end == SOLArea::Playing) made = _ChangeAreaPlayingToPlaying(obj, parent, begin, end);
  else if (begin == SOLArea::Complete && end == SOLArea::Complete) made = _ChangeAreaCompleteToComplete(obj, parent, begin, end);
  else if (begin == SOLArea::Complete && end == SOLArea::Playing) made = _ChangeAreaCompleteToPlaying(obj, parent, begin, end);
  if (!made) {
    if (endDrag) PlayEffect(Sound::CannotMove);
    // The list of lifted cards is cleared only after the move method has run, since sending cards
    // back relies on it.
    manager.ClearObjectMove();
  } else {
    if (endDrag) PlayEffect(end == SOLArea::Complete ? Sound::CompleteCard : Sound::Move);
    _RecordUndo(obj, begin, end, inPlaying, lastOfColumn, isKing);
    SOLDataManager::Instance().IncreaseStepCount();
    manager.CheckAutoDone();
    manager.ClearObjectMove();
  }
  manager.UpdateDeck();
  manager.UpdateStep();
  manager.UpdateScore();
}

void SOLDragDropCard::_RecordUndo(eng::SceneObject* obj, SOLArea begin, SOLArea end, bool inPlaying, bool lastOfColumn,
                                  bool isKing) {
  SOLGamePlayManager& manager = _Manager();
  SOLDeckUIManager* deckUI = manager.GetDeckUIManager();
  if (begin == SOLArea::Deck) {
    // The move has already lowered the count through RemoveCardAppear, so the entry holds the
    // turned cards left beneath: playing the top one of 7 records 6. FullFillCardAppear then
    // rebuilds the fan, which had lost a card, from that count.
    manager.ListStepUndo.emplace_back(obj, SOLArea::Deck, deckUI ? deckUI->GetCardCount() : 0, _ParentOfCard);
    if (deckUI) deckUI->FullFillCardAppear();
  } else if (begin == SOLArea::Complete) {
    manager.ListStepUndo.emplace_back(obj, SOLArea::Complete, _ColumnCompleteOnBegin, _ParentOfCard);
  } else {
    manager.ListStepUndo.emplace_back(obj, SOLArea::Playing, _ColumnStayOnBegin, _ParentOfCard, _PreviousObject);
  }
  // _ParentIsFlip dates from RecordStart, so a card that the move itself has just turned over
  // still counts as face down here.
  const int points = SOLScore::GetScore(obj, begin, end, _ParentIsFlip, inPlaying, lastOfColumn, isKing);
  SOLDataManager::Instance().AddScore(points);
  manager.ListStepUndo.back().SetPreviousIsFlip(_ParentIsFlip);
  manager.ListStepUndo.back().SetScore(points);
  manager.UpdateUndoButton();
}

// A card that is not among the lifted ones is left where it is.
void SOLDragDropCard::_BackSingle(eng::SceneObject* obj, float time) {
  if (_Manager().IsMoving(obj)) _Manager().MoveToParent(obj, _ParentOfCard, _DefaultPosition, time, kLayer);
}

// Uses the whole lifted group, whatever card is passed. Each further card takes 0.02 longer and
// lies one layer higher, so the third gets kMove + 0.04 and kLayer + 2 and the overlap keeps its
// order.
void SOLDragDropCard::_BackGroup(eng::SceneObject*) {
  SOLGamePlayManager& manager = _Manager();
  const std::vector<eng::SceneObject*> group = manager.GetCardMoving();
  for (std::size_t i = 0; i < group.size(); ++i)
    manager.MoveToParent(group[i], _ParentOfCard, {0.0f, manager.GetDistance(group[i])},
                         kMove + 0.02f * static_cast<float>(i), kLayer + static_cast<int>(i));
}

// Turns over the card a move has uncovered. It does nothing for an emptied column or a card
// already face up, so it may follow any move out of a column. The new top card also gets its input
// handler here, without which it could not be played.
void SOLDragDropCard::_Reveal(SOLColumnStay column) {
  SOLGamePlayManager& manager = _Manager();
  if (SOLDeckManager::Instance().ColumnIsNull(column)) return;
  eng::SceneObject* top = manager.GetLastObjectInCardStay(column);
  const std::optional<CORE::Card> card = manager.CardOf(top);
  if (!card || manager.ObjectIsFlip(top)) return;
  PlayEffect(Sound::Flip);
  if (SOLDealCard* deal = manager.GetDealCard()) deal->SetSpriteCard(top, card->Index());
  manager.FlipCardToShow(top, card->Index(), 0.4f);
  manager.ChangeDictCardFlip(*card, true);
  SOLGamePlayManager::SetCardHandler(*top, true);
}

bool SOLDragDropCard::_ChangeAreaPlayingToPlaying(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin,
                                                 SOLArea end) {
  SOLGamePlayManager& manager = _Manager();
  const SOLColumnStay source = _ColumnStayOnBegin;
  const SOLColumnStay target = _ColumnStayOnEnd;
  // The whole run from obj onward is tested against the target, not obj alone, and a drop on its
  // own column is refused.
  const bool ok = parent && begin == SOLArea::Playing && end == SOLArea::Playing && source != target &&
                  manager.GetGameLogic().IsStraight(manager.GetGameLogic().GetListCardFromObject(obj, source), target);
  if (!ok) {
    _BackGroup(obj);
    return false;
  }
  const std::vector<eng::SceneObject*> run = manager.ChangeColumnObjectCardStay(obj, source, target);
  for (std::size_t i = 0; i < run.size(); ++i)
    manager.MoveToParent(run[i], parent, {0.0f, manager.GetDistance(run[i])}, kMove + 0.02f * static_cast<float>(i),
                         kLayer + static_cast<int>(i));
  // Comes after the run has left the source, or the last card found there would be one that is
  // moving away.
  _Reveal(source);
  return true;
}

bool SOLDragDropCard::_ChangeAreaPlayingToComplete(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin,
                                                  SOLArea end) {
  SOLGamePlayManager& manager = _Manager();
  const SOLColumnStay source = _ColumnStayOnBegin;
  const SOLCompletePosition slot = _ColumnCompleteOnEnd;
  const std::optional<CORE::Card> card = manager.CardOf(obj);
  // Requiring a card matters beyond the later use of *card: two empty optionals compare equal, so
  // an object without a card could otherwise match an empty column.
  const bool ok = parent && card && begin == SOLArea::Playing && end == SOLArea::Complete &&
                  card == SOLDeckManager::Instance().GetLastCardPlaying(source) && _FitsComplete(obj, slot);
  if (!ok) {
    _BackGroup(obj);
    return false;
  }
  manager.ChangePlayingObjectToComplete(obj, source, slot);
  SOLDeckManager::Instance().ChangeCardPlayingToComplete(*card, source, slot);
  manager.ChangeDictObjectArea(obj, SOLArea::Complete);
  manager.MoveToParent(obj, parent, {}, kMove, kLayer);
  // Runs after both the object lists and the board have given up the card, because _Reveal asks
  // the board whether the column is empty and the object list for its top.
  _Reveal(source);
  manager.EffectComplete(slot);
  return true;
}

bool SOLDragDropCard::_ChangeAreaDeckToPlaying(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin,
                                              SOLArea end) {
  SOLGamePlayManager& manager = _Manager();
  const SOLColumnStay column = _ColumnStayOnEnd;
  const std::optional<CORE::Card> card = manager.CardOf(obj);
  const bool ok = parent && card && begin == SOLArea::Deck && end == SOLArea::Playing &&
                  manager.AreaOf(obj) == SOLArea::Deck && _FitsColumn(obj, column);
  if (!ok) {
    _BackSingle(obj, kMove + 0.02f);
    return false;
  }
  manager.ChangeDictCardFlip(*card, true);
  manager.ChangeDeckObjectToPlaying(obj, column);
  // Has to stand before ChangeCardDeckToPlaying: RemoveCardAppear compares the count with the
  // board's stock size, and both must still include this card for the right stock image to show.
  if (SOLDeckUIManager* deckUI = manager.GetDeckUIManager()) deckUI->RemoveCardAppear(obj);
  manager.ChangeDictObjectArea(obj, SOLArea::Playing);
  SOLDeckManager::Instance().ChangeCardDeckToPlaying(*card, column);
  // The column already holds the card, so its index is the size less one: a fifth card gets index
  // 4.
  manager.ChangeDictObjectIndex(obj, static_cast<int>(manager.CardStay[static_cast<std::size_t>(column)].size()) - 1);
  manager.MoveToParent(obj, parent, {0.0f, manager.GetDistance(obj)}, kMove, kLayer);
  return true;
}

bool SOLDragDropCard::_ChangeAreaDeckToComplete(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin,
                                               SOLArea end) {
  SOLGamePlayManager& manager = _Manager();
  const SOLCompletePosition slot = _ColumnCompleteOnEnd;
  const std::optional<CORE::Card> card = manager.CardOf(obj);
  const bool ok = parent && card && begin == SOLArea::Deck && end == SOLArea::Complete &&
                  manager.AreaOf(obj) == SOLArea::Deck && _FitsComplete(obj, slot);
  if (!ok) {
    _BackSingle(obj, kMove + 0.02f);
    return false;
  }
  manager.MoveToParent(obj, parent, {}, kMove, kLayer);
  manager.ChangeDictCardFlip(*card, true);
  manager.ChangeDeckObjectToComplete(obj, slot);
  // The same order as in the move to a column: the fan is updated while the board still lists the
  // card.
  if (SOLDeckUIManager* deckUI = manager.GetDeckUIManager()) deckUI->RemoveCardAppear(obj);
  manager.ChangeDictObjectArea(obj, SOLArea::Complete);
  SOLDeckManager::Instance().ChangeCardDeckToComplete(*card, slot);
  manager.EffectComplete(slot);
  return true;
}

bool SOLDragDropCard::_ChangeAreaCompleteToPlaying(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin,
                                                  SOLArea end) {
  SOLGamePlayManager& manager = _Manager();
  const SOLCompletePosition slot = _ColumnCompleteOnBegin;
  const SOLColumnStay column = _ColumnStayOnEnd;
  const std::optional<CORE::Card> card = manager.CardOf(obj);
  // Only the top card of the foundation may come back, and it is tested as a run of one.
  const bool ok = parent && card && begin == SOLArea::Complete && end == SOLArea::Playing &&
                  card == SOLDeckManager::Instance().GetLastCardComplete(slot) &&
                  manager.GetGameLogic().IsStraight(std::vector<CORE::Card>{*card}, column);
  if (!ok) {
    _BackSingle(obj, kMove);
    return false;
  }
  manager.ChangeCompleteObjectToPlaying(obj, slot, column);
  SOLDeckManager::Instance().ChangeCardCompeteToPlaying(*card, slot, column);
  manager.ChangeDictObjectArea(obj, SOLArea::Playing);
  manager.MoveToParent(obj, parent, {0.0f, manager.GetDistance(obj)}, kMove, kLayer);
  return true;
}

bool SOLDragDropCard::_ChangeAreaCompleteToComplete(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin,
                                                   SOLArea end) {
  SOLGamePlayManager& manager = _Manager();
  const SOLCompletePosition from = _ColumnCompleteOnBegin;
  const SOLCompletePosition to = _ColumnCompleteOnEnd;
  const std::optional<CORE::Card> card = manager.CardOf(obj);
  // An ace is the only card that can change foundations, and only to an empty one, since an empty
  // foundation takes any ace while a higher card needs its own suit beneath it. The ace must also
  // lie alone at the top of its pile, so no card is left without its base.
  const bool ok = parent && card && begin == SOLArea::Complete && end == SOLArea::Complete && from != to &&
                  SOLGameLogic::IsAce(*card) && SOLDeckManager::Instance().ColumnIsNull(to) &&
                  card == SOLDeckManager::Instance().GetLastCardComplete(from);
  if (!ok) {
    _BackSingle(obj, kMove);
    return false;
  }
  // The ace is placed at once rather than through MoveToParent, so position, scale and layer are
  // set by hand here.
  obj->setParent(parent, false);
  obj->setLocalPosition({});
  obj->setLocalScale(1.0f);
  manager.ChangeCompleteObjectToComplete(obj, from, to);
  SOLDeckManager::Instance().ChangeCardCompleteToComplete(*card, from, to);
  manager.ChangeDictObjectArea(obj, SOLArea::Complete);
  manager.SortLayer(to);
  return true;
}

}  // namespace VOK::SOLITAIRE
