/*
 * Moves cards back in three places that must agree: the deck's card lists, this class's object
 * lists with their column, index and area, and the stored game. Each method takes one undo record,
 * changes the lists object by object, then refreshes what can move and saves the piles it touched.
 */
#include <algorithm>

#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGamePlayManager.h"

// The model side of undo: a dealt row back into the stock, a run back to its column, a completed
// run back onto its column.
namespace VOK::SPIDER {

void SPIGamePlayManager::UndoPlayingToDeck(const SPIUndo& undo) {
  const std::vector<SPICard> cards = CardsOf(undo.ListObject);
  _deck.InsertCardDeck(cards);
  InsertCardDeck(undo.ListObject);
  for (std::size_t k = 0; k < undo.ListObject.size(); ++k) {
    Object* obj = undo.ListObject[k];
    // Read before the lines below erase the object's column, as both removals need it.
    const SPIColumn column = GetColumn(obj);
    if (const std::optional<SPICard> card = GetCard(obj)) _deck.RemoveCardPlay(column, *card);
    RemoveCardPlay(column, obj);
    RemoveObjectColumn(obj);
    RemoveObjectIndex(obj);
    AddOrChangeObjectArea(obj, undo.AreaStart());
    SetCardInput(*obj, false);
    // Takes the k-th object of the record to have been dealt to column k, so the record must keep
    // the row in column order.
    const SPIColumn c = ColumnAt(static_cast<int>(k));
    SortLayer(c);
    CardCanMove(c);
    SaveColumn(c);
  }
  _data.SetCardDeckGameSave(_deck.GetAllCardDeck());
}

void SPIGamePlayManager::UndoPlayingToPlaying(const SPIUndo& undo) {
  const SPIColumn start = undo.ColumnStart();
  const SPIColumn end = undo.ColumnEnd();
  // Size and top position are taken before the run is added, because _FlyRun needs the column as
  // it was. An empty column gives a y of 0.
  const int n = GetSizeCardPlay(start);
  const Object* top = GetLastCardPlay(start);
  const float y = top ? top->localPosition().y : 0.0f;
  UpdatePositionCard(end);
  for (Object* obj : undo.ListObject) {
    if (undo.StartParent) obj->setParent(undo.StartParent, true);
    if (const std::optional<SPICard> card = GetCard(obj)) {
      _deck.RemoveCardPlay(end, *card);
      _deck.AddCardPlay(start, *card);
    }
    RemoveCardPlay(end, obj);
    AddCardPlay(start, obj);
    // The index follows from the size after adding: three cards returning to a column of four get
    // 4, 5 and 6. The record must therefore list the run from its lowest card to its top one.
    AddOrChangeObjectIndex(obj, GetSizeCardPlay(start) - 1);
    AddOrChangeObjectColumn(obj, start);
  }
  _FlyRun(undo.ListObject, n, y, SPIConfig::SPIMove::TimePlayToPlay);
  UpdatePositionCard(end);
  CardCanMove(end);
  CardCanMove(start);
  SaveColumn(start);
  SaveColumn(end);
}

void SPIGamePlayManager::UndoCompleteToPlaying(const SPIUndo& undo) {
  const SPIColumn column = undo.ColumnStart();
  const int n = GetSizeCardPlay(column);
  const Object* top = GetLastCardPlay(column);
  const float y = top ? top->localPosition().y : 0.0f;
  UpdatePositionCard(column);
  for (Object* obj : undo.ListObject) {
    if (undo.StartParent) obj->setParent(undo.StartParent, true);
    if (const std::optional<SPICard> card = GetCard(obj)) _deck.AddCardPlay(column, *card);
    AddCardPlay(column, obj);
    RemoveCardComplete(obj);
    AddOrChangeObjectIndex(obj, GetSizeCardPlay(column) - 1);
    AddOrChangeObjectColumn(obj, column);
    AddOrChangeObjectArea(obj, undo.AreaStart());
    // Cards in a column take input again.
    SetCardInput(*obj, true);
  }
  _FlyRun(undo.ListObject, n, y, SPIConfig::SPIMove::TimeCompleteToPlay);
  // The deck gives up the finished run in one call, not card by card like the objects above. This
  // has to come before the completed cards are saved, or the stored game would hold the run twice.
  _deck.RemoveCardComplete(0, kSPIRunSize);
  SortLayer(column);
  CardCanMove(column);
  _data.SetCardCompleteGameSave(_deck.GetCardComplete());
  SaveColumn(column);
}

}  // namespace VOK::SPIDER
