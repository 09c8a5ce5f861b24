/*
 * Keeps the card objects and the card values of a game in step while a row is dealt, a run is
 * moved or a finished run is taken off. Each kind of play first pushes an undo record, then
 * changes the object lists here and the card lists in the deck together, and saves the lists it
 * touched. A move between columns ends by looking for a finished run, which can put a second undo
 * record on top of its own. Lookups of unregistered objects give a fallback value instead of
 * failing.
 */
#include "spider_play/SPIGamePlayManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGameLogic.h"

// The registry and the three kinds of play; the layout is in SPIGamePlayManagerLayout.cpp and
// the undo in SPIGamePlayManagerUndo.cpp.
namespace VOK::SPIDER {
namespace {

void Erase(std::vector<eng::SceneObject*>& list, const eng::SceneObject* obj) {
  const auto it = std::find(list.begin(), list.end(), obj);
  if (it != list.end()) list.erase(it);
}

}  // namespace

SPIGamePlayManager::SPIGamePlayManager(eng::Engine& engine, SPIDeckManager& deck, SPIDataManager& data)
    : _engine(engine), _deck(deck), _data(data) {}

// ---- registry

void SPIGamePlayManager::NewGame() {
  ResumeGame();
  _listUndoStep.clear();
}

// Leaves the undo list alone, which NewGame clears as well. The pointers are only dropped; no
// object is destroyed here.
void SPIGamePlayManager::ResumeGame() {
  for (Objects& column : _CardPlay) column.clear();
  _CardDeck.clear();
  _CardComplete.clear();
  _dictObjectToCard.clear();
  _dictCardToObject.clear();
  _dictCardIsFlip.clear();
  _dictObjectArea.clear();
  _dictObjectInColumn.clear();
  _dictObjectIndex.clear();
  _ListObjectMoving.clear();
}

void SPIGamePlayManager::AddCardPlay(SPIColumn column, Object* obj) { _Column(column).push_back(obj); }
void SPIGamePlayManager::RemoveCardPlay(SPIColumn column, Object* obj) { Erase(_Column(column), obj); }
void SPIGamePlayManager::InsertCardDeck(Object* obj) { _CardDeck.insert(_CardDeck.begin(), obj); }
void SPIGamePlayManager::InsertCardDeck(const Objects& objects) { _CardDeck.insert(_CardDeck.begin(), objects.begin(), objects.end()); }
void SPIGamePlayManager::RemoveCardDeck(Object* obj) { Erase(_CardDeck, obj); }
void SPIGamePlayManager::AddCardComplete(Object* obj) { _CardComplete.push_back(obj); }
void SPIGamePlayManager::RemoveCardComplete(Object* obj) { Erase(_CardComplete, obj); }

// A second call for the same object or card keeps the first pairing, since both maps use
// try_emplace, while area and face are overwritten. The maps must be emptied by ResumeGame before
// a card can be given another object.
void SPIGamePlayManager::Register(Object* obj, SPICard card, SPIArea area, bool faceUp) {
  obj->setName("Card" + std::to_string(card.Index()));
  AddObjectCard(obj, card);
  AddCardObject(card, obj);
  AddOrChangeObjectArea(obj, area);
  AddOrChangeCardFlip(card, faceUp);
}

std::optional<SPICard> SPIGamePlayManager::GetCard(const Object* obj) const {
  const auto it = _dictObjectToCard.find(obj);
  if (it != _dictObjectToCard.end()) return it->second;
  eng::log("SPIGamePlayManager: no such card object");
  return std::nullopt;
}

SPIGamePlayManager::Object* SPIGamePlayManager::GetObject(SPICard card) const {
  const auto it = _dictCardToObject.find(card.Index());
  if (it != _dictCardToObject.end()) return it->second;
  eng::log("SPIGamePlayManager: no object for card " + std::to_string(card.Index()));
  return nullptr;
}

bool SPIGamePlayManager::IsFlip(SPICard card) const {
  const auto it = _dictCardIsFlip.find(card.Index());
  return it != _dictCardIsFlip.end() && it->second;
}

bool SPIGamePlayManager::IsCompleteContain(const Object* obj) const {
  return std::find(_CardComplete.begin(), _CardComplete.end(), obj) != _CardComplete.end();
}

// Unknown objects report Complete, which keeps AddCardMoving from lifting them.
SPIArea SPIGamePlayManager::GetArea(const Object* obj) const {
  const auto it = _dictObjectArea.find(obj);
  return it == _dictObjectArea.end() ? SPIArea::Complete : it->second;
}

// A card without an entry, such as a completed one, reports column _1, so the answer has a meaning
// only for a card that lies in a column.
SPIColumn SPIGamePlayManager::GetColumn(const Object* obj) const {
  const auto it = _dictObjectInColumn.find(obj);
  return it == _dictObjectInColumn.end() ? SPIColumn::_1 : it->second;
}

int SPIGamePlayManager::GetPosition(const Object* obj) const {
  const auto it = _dictObjectIndex.find(obj);
  return it == _dictObjectIndex.end() ? -1 : it->second;
}

SPIGamePlayManager::Object* SPIGamePlayManager::GetLastCardPlay(SPIColumn column) const {
  const Objects& objects = Column(column);
  return objects.empty() ? nullptr : objects.back();
}

// Unregistered objects are skipped without a log entry, so the result can be shorter than the
// input.
std::vector<SPICard> SPIGamePlayManager::CardsOf(const Objects& objects) const {
  std::vector<SPICard> cards;
  for (const Object* obj : objects)
    if (const auto it = _dictObjectToCard.find(obj); it != _dictObjectToCard.end()) cards.push_back(it->second);
  return cards;
}

void SPIGamePlayManager::SaveColumn(SPIColumn column) { _data.SetCardPlayingGameSave(column, _deck.GetCardPlay(column)); }

// ---- play

bool SPIGamePlayManager::CanMakeSequence(SPIColumn end, const Objects& objects) const {
  // An empty column has no top card and gives false, so a drop on an empty column has to be
  // decided by the caller.
  const std::optional<SPICard> top = _deck.GetLastCardPlay(end);
  if (!top) return false;
  // Putting the top card in front makes the test cover the join as well as the run: a top 9 and a
  // run 8, 7 are tested as 9, 8, 7.
  std::vector<SPICard> cards{*top};
  for (const SPICard& card : CardsOf(objects)) cards.push_back(card);
  return SPIGameLogic::IsStraight(cards);
}

bool SPIGamePlayManager::CanMakeSequenceSameSuit(SPIColumn end, const Objects& objects) const {
  const std::optional<SPICard> top = _deck.GetLastCardPlay(end);
  if (!top) return false;
  std::vector<SPICard> cards{*top};
  for (const SPICard& card : CardsOf(objects)) cards.push_back(card);
  return SPIGameLogic::IsStraightSameSuit(cards);
}

// Deals one card to each column. Stock and parents are checked before anything changes, so a
// refused deal leaves no undo record and no half-dealt row.
void SPIGamePlayManager::ChangeDeckToPlaying(const Objects& parents) {
  const std::optional<std::vector<SPICard>> row = _deck.GetCardDeck();
  if (!row || parents.size() < kSPIColumnCount) {
    eng::log("SPIGamePlayManager: no row of ten cards left to deal");
    return;
  }
  _deck.RemoveCardDeck(0, kSPIColumnCount);
  Objects objects;
  // A card without an object stays in as null, so that entry i still belongs to column i.
  for (const SPICard& card : *row) objects.push_back(GetObject(card));
  SPIUndo undo(SPIArea::Deck, SPIArea::Playing);
  undo.DeckPress = true;
  undo.ListObject = objects;
  _listUndoStep.push_back(undo);
  if (UpdateUndoButton) UpdateUndoButton();
  for (int i = 0; i < kSPIColumnCount; ++i) {
    const SPIColumn c = ColumnAt(i);
    Object* obj = objects[static_cast<std::size_t>(i)];
    if (!obj) continue;
    obj->setActive(true);
    RemoveCardDeck(obj);
    AddCardPlay(c, obj);
    AddOrChangeObjectColumn(obj, c);
    AddOrChangeObjectIndex(obj, GetSizeCardPlay(c) - 1);
    AddOrChangeObjectArea(obj, SPIArea::Playing);
    _deck.AddCardPlay(c, (*row)[static_cast<std::size_t>(i)]);
    obj->setLocalPosition({});
    obj->setParent(parents[static_cast<std::size_t>(i)], true);
    obj->setLocalScale(1.0f);
    // The deal does not touch the face flag, and CardCanMove closes the whole column while its
    // last card is still flagged face down.
    CardCanMove(c);
    SaveColumn(c);
  }
  _data.SetCardDeckGameSave(_deck.GetAllCardDeck());
}

// Moves a run to another column in both models and starts its flight. objectsMove must not be the
// start column's own list, because the loop erases from that list while it walks objectsMove.
bool SPIGamePlayManager::ChangePlayingToPlaying(SPIColumn start, SPIColumn end, const Objects& objectsMove,
                                                Object* newParent, Object* oldParent) {
  SPIUndo undo(SPIArea::Playing, SPIArea::Playing);
  undo.ListObject = objectsMove;
  undo.StartParent = oldParent;
  undo.ChangeColumn(start, end);
  _listUndoStep.push_back(undo);
  if (UpdateUndoButton) UpdateUndoButton();
  // n and y describe the end column before the run lands, as _LandingSlot needs them; read after
  // the loop, they would include the moved cards.
  const int n = GetSizeCardPlay(end);
  UpdatePositionCard(end);
  const Object* top = GetLastCardPlay(end);
  const float y = top ? top->localPosition().y : 0.0f;
  for (Object* obj : objectsMove) {
    obj->setParent(newParent, true);
    if (const std::optional<SPICard> card = GetCard(obj)) {
      _deck.RemoveCardPlay(start, *card);
      _deck.AddCardPlay(end, *card);
    }
    RemoveCardPlay(start, obj);
    AddCardPlay(end, obj);
    AddOrChangeObjectIndex(obj, GetSizeCardPlay(end) - 1);
    AddOrChangeObjectColumn(obj, end);
  }
  // The flight starts only now because the landing offsets read each card's new column and index
  // and the column's final size.
  _FlyRun(objectsMove, n, y, SPIConfig::SPIMove::TimePlayToPlay);
  UpdatePositionCard(start);
  // MoveLocalTo has switched off the input of the flying cards, so CardCanMove must follow it to
  // open the movable ones again.
  CardCanMove(start);
  CardCanMove(end);
  SaveColumn(start);
  SaveColumn(end);
  return CheckToComplete(end);
}

// Looks at the last kSPIRunSize cards only, from the bottom up, and returns true when they were
// taken off. A card that breaks the sequence is dropped but still counts as looked at, so a single
// break leaves the run too short and no run with a gap can pass.
bool SPIGamePlayManager::CheckToComplete(SPIColumn column) {
  if (GetSizeCardPlay(column) <= 12) return false;
  const Objects& objects = Column(column);
  std::vector<SPICard> cards;
  Objects run;
  int looked = 0;
  for (auto it = objects.rbegin(); it != objects.rend() && looked < kSPIRunSize; ++it, ++looked) {
    const std::optional<SPICard> card = GetCard(*it);
    if (!card || !IsFlip(*card)) break;
    cards.insert(cards.begin(), *card);
    run.insert(run.begin(), *it);
    if (!SPIGameLogic::IsStraightSameSuit(cards)) {
      cards.erase(cards.begin());
      run.erase(run.begin());
    }
  }
  if (static_cast<int>(run.size()) < kSPIRunSize) return false;
  // run is a separate list, so erasing its cards from the column does not disturb the loop that
  // walks it.
  ChangePlayingToComplete(column, run);
  _data.AddScore(SPITypeScore::PlayingToComplete);
  if (UpdateScore) UpdateScore();
  return true;
}

void SPIGamePlayManager::ChangePlayingToComplete(SPIColumn start, const Objects& objectMove) {
  SPIUndo undo(SPIArea::Playing, SPIArea::Complete);
  undo.ListObject = objectMove;
  undo.StartParent = objectMove.empty() ? nullptr : objectMove.front()->parent();
  undo.SetColumnStart(start);
  _listUndoStep.push_back(undo);
  if (UpdateUndoButton) UpdateUndoButton();
  // Counts the cards completed before this run, so it must be read before InsertCardComplete. With
  // runs of thirteen, 26 cards give pile 2.
  const int n = static_cast<int>(_deck.GetCardComplete().size());
  const auto pile = static_cast<SPIComplete>(std::min(n / kSPIRunSize, kSPICompleteCount - 1));
  std::vector<SPICard> cards;
  for (int i = 0; i < static_cast<int>(objectMove.size()); ++i) {
    Object* obj = objectMove[static_cast<std::size_t>(i)];
    if (const std::optional<SPICard> card = GetCard(obj)) {
      cards.push_back(*card);
      _deck.RemoveCardPlay(start, *card);
    }
    RemoveCardPlay(start, obj);
    AddCardComplete(obj);
    RemoveObjectColumn(obj);
    RemoveObjectIndex(obj);
    AddOrChangeObjectArea(obj, SPIArea::Complete);
    SetCardInput(*obj, false);
    obj->setTint({1.0f, 1.0f, 1.0f, 1.0f});
    // The last card leaves first: with runs of thirteen, card 12 waits 0.97 s and card 0 waits
    // 1.81 s. Card 0 is also handed the highest layer, 450 + n, and n lifts a later run above the
    // earlier ones.
    const float wait = static_cast<float>(kSPIRunSize - i) * 0.07f + 0.4f + 0.5f;
    if (MoveToComplete) MoveToComplete(obj, pile, 450 - i + n, wait, 0.4f);
  }
  _deck.InsertCardComplete(cards);
  SortLayer(start);
  CardCanMove(start);
  SaveColumn(start);
  _data.SetCardCompleteGameSave(_deck.GetCardComplete());
}

}  // namespace VOK::SPIDER
