/*
 * Keeps the object side of the board: ordered lists say which card objects lie in a pile, and
 * dictionaries lead from an object back to its card, area, column and index. An area change has to
 * update both sides, or the queries that combine them, such as GetPreviousOfObject and
 * GetDistance, would answer from stale places. Most area changes here leave the area and index
 * entries as they were, so these must be written separately. The queries mostly answer with null,
 * none or a default for unknown objects instead of failing.
 */
#include "solitaire_play/SOLGamePlayManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "solitaire_play/SOLConfig.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLGameLogic.h"

namespace VOK::SOLITAIRE {
namespace {

// Removes the first match; an object that is not in the list changes nothing.
template <class List>
void Erase(List& list, const eng::SceneObject* obj) {
  const auto it = std::find(list.begin(), list.end(), obj);
  if (it != list.end()) list.erase(it);
}

// Returns a copy of the value or none, so a missing key neither throws nor gets inserted.
template <class Map, class Key>
auto Lookup(const Map& map, const Key& key) -> std::optional<typename Map::mapped_type> {
  const auto it = map.find(key);
  if (it == map.end()) return std::nullopt;
  return it->second;
}

// The cast does no range check, so the value must be a real column or foundation before it is used
// as an index.
std::size_t At(SOLColumnStay column) { return static_cast<std::size_t>(column); }
std::size_t At(SOLCompletePosition position) { return static_cast<std::size_t>(position); }

}  // namespace

// Defined here because the unique_ptr member needs the full SOLGameLogic type to delete it, and
// the header only declares that class.
SOLGamePlayManager::~SOLGamePlayManager() = default;

// ---- queries

SOLGamePlayManager::Object* SOLGamePlayManager::GetParentCardStay(SOLColumnStay column) const {
  // Each orientation has its own placeholders, so the answer changes with _currentResolution. A
  // column outside the list gives null.
  const auto& list = _currentResolution == Resolution::Landscape ? _CardStayLandscapeUI : _CardStayPortraitUI;
  return IsColumn(column) && At(column) < list.size() ? list[At(column)] : nullptr;
}

SOLGamePlayManager::Object* SOLGamePlayManager::GetParentCardComplete(SOLCompletePosition position) const {
  const auto& list =
      _currentResolution == Resolution::Landscape ? _CardCompleteLandscapeUI : _CardCompletePortraitUI;
  return IsComplete(position) && At(position) < list.size() ? list[At(position)] : nullptr;
}

// An empty column answers with its placeholder, so the first card placed there still has an object
// to attach to.
SOLGamePlayManager::Object* SOLGamePlayManager::GetLastObjectInCardStay(SOLColumnStay column) const {
  if (!IsColumn(column) || CardStay[At(column)].empty()) return GetParentCardStay(column);
  return CardStay[At(column)].back();
}

SOLGamePlayManager::Object* SOLGamePlayManager::GetLastObjectInComplete(SOLCompletePosition position) const {
  if (!IsComplete(position) || CardComplete[At(position)].empty()) return GetParentCardComplete(position);
  return CardComplete[At(position)].back();
}

SOLCompletePosition SOLGamePlayManager::GetObjectCompletePosition(const Object* obj) const {
  for (int p = 0; p < kCompleteCount; ++p) {
    const auto& list = CardComplete[static_cast<std::size_t>(p)];
    if (std::find(list.begin(), list.end(), obj) != list.end()) return static_cast<SOLCompletePosition>(p);
  }
  // Also the answer for an object that is in no foundation, so Spade does not prove that it was
  // found.
  return SOLCompletePosition::Spade;
}

// Index 3 gives the card at 2, and index 0 gives the column's placeholder. The column and index
// entries must exist and match CardStay, as at() throws on a missing one.
SOLGamePlayManager::Object* SOLGamePlayManager::GetPreviousOfObject(const Object* obj) const {
  if (AreaOf(obj) != SOLArea::Playing || !CardOf(obj)) return nullptr;
  const SOLColumnStay column = DictObjectInPlaying.at(obj);
  const int index = DictObjectIndex.at(obj);
  return index <= 0 ? GetParentCardStay(column) : CardStay[At(column)][static_cast<std::size_t>(index - 1)];
}

bool SOLGamePlayManager::ObjectIsFlip(const Object* obj) const {
  const std::optional<CORE::Card> card = CardOf(obj);
  return card && CardIsFlip(*card);
}

// True for index 0, the bottom card of a column, not for the card on top.
bool SOLGamePlayManager::IsLastObject(const Object* obj) const {
  return AreaOf(obj) == SOLArea::Playing && CardOf(obj) && Lookup(DictObjectIndex, obj) == 0;
}

// The parent must have an area entry too, so a card lifted under an unregistered object does not
// count, even while its own area still says Playing.
bool SOLGamePlayManager::InPlaying(const Object* obj) const {
  return obj && obj->parent() && DictObjectArea.count(obj->parent()) && AreaOf(obj) == SOLArea::Playing;
}

// Adds up the steps of the cards below obj: index 3 sums those of cards 0, 1 and 2, each chosen by
// whether that card is face up. Index 0 gives 0, and obj's own face does not matter.
float SOLGamePlayManager::GetDistance(const Object* obj) const {
  const auto column = Lookup(DictObjectInPlaying, obj);
  const auto index = Lookup(DictObjectIndex, obj);
  if (!column || !index) return 0.0f;
  const auto& list = CardStay[At(*column)];
  float distance = 0.0f;
  for (int i = 0; i < *index && i < static_cast<int>(list.size()); ++i)
    distance += SOLConfig::SOLDistance::Card(ObjectIsFlip(list[static_cast<std::size_t>(i)]));
  return distance;
}

bool SOLGamePlayManager::IsMoving(const Object* obj) const {
  return std::find(_ListObjectMove.begin(), _ListObjectMove.end(), obj) != _ListObjectMove.end();
}

// Measured from the view on each call, whereas the placeholder lookups use the stored
// _currentResolution, so the two can differ.
Resolution SOLGamePlayManager::GetResolution() const {
  const eng::View& view = engine().view();
  return ResolutionOf(static_cast<float>(view.screenWidth()), static_cast<float>(view.screenHeight()));
}

// Klondike keeps its own card back; the menu's and Spider's are separate.
std::string SOLGamePlayManager::GetCardBack() const {
  if (_CardBack.empty()) return {};
  const int index = SOLDataManager::Instance().GetCardBack();
  // With five backs, 0 to 4 are accepted; -1 or 5 is logged and falls back to the first.
  if (index >= 0 && index < static_cast<int>(_CardBack.size())) return _CardBack[static_cast<std::size_t>(index)];
  eng::log("SOLGamePlayManager: there is no card back " + std::to_string(index) + "; the first one is shown");
  return _CardBack.front();
}

std::optional<CORE::Card> SOLGamePlayManager::CardOf(const Object* obj) const {
  return obj ? Lookup(DictObjectToCard, obj) : std::nullopt;
}

std::optional<SOLArea> SOLGamePlayManager::AreaOf(const Object* obj) const {
  return obj ? Lookup(DictObjectArea, obj) : std::nullopt;
}

// A card with no entry counts as face down.
bool SOLGamePlayManager::CardIsFlip(const CORE::Card& card) const {
  return Lookup(DictCardIsFlip, card.Index()).value_or(false);
}

// In a column of eight, the card at 5 gives 5, 6 and 7; an object not in the column gives an empty
// list. The result is a copy, so the column may change while a caller walks it.
std::vector<SOLGamePlayManager::Object*> SOLGamePlayManager::GetRunFrom(const Object* obj,
                                                                        SOLColumnStay column) const {
  if (!IsColumn(column)) return {};
  const auto& list = CardStay[At(column)];
  const auto it = std::find(list.begin(), list.end(), obj);
  return {it, list.end()};
}

// Both boards list their places in the same order, so the index carries over: portrait column 2
// becomes landscape column 2 while landscape is shown.
SOLGamePlayManager::Object* SOLGamePlayManager::InShownBoard(Object* obj) const {
  const bool landscape = _currentResolution == Resolution::Landscape;
  const auto& otherColumns = landscape ? _CardStayPortraitUI : _CardStayLandscapeUI;
  const auto& otherFoundations = landscape ? _CardCompletePortraitUI : _CardCompleteLandscapeUI;
  for (std::size_t c = 0; c < otherColumns.size(); ++c)
    if (otherColumns[c] == obj) return GetParentCardStay(static_cast<SOLColumnStay>(c));
  for (std::size_t p = 0; p < otherFoundations.size(); ++p)
    if (otherFoundations[p] == obj) return GetParentCardComplete(static_cast<SOLCompletePosition>(p));
  return obj;
}

SOLGamePlayManager::Object& SOLGamePlayManager::GetRootLayer() const { return object(); }

// ---- dictionaries and lists

void SOLGamePlayManager::ChangeDictCardFlip(const CORE::Card& card, bool flip) {
  // The screen's flag and the saved game's are written together so that they cannot disagree about
  // this card.
  DictCardIsFlip[card.Index()] = flip;
  SOLDataManager::Instance().SetCardFlip(card.Index(), flip);
}

void SOLGamePlayManager::AddObjectToCardStay(SOLColumnStay column, Object* obj) {
  if (IsColumn(column)) CardStay[At(column)].push_back(obj);
}

void SOLGamePlayManager::AddObjectToComplete(SOLCompletePosition position, Object* obj) {
  if (IsComplete(position)) CardComplete[At(position)].push_back(obj);
}

void SOLGamePlayManager::RemoveObjectCardStay(SOLColumnStay column, Object* obj) {
  if (IsColumn(column)) Erase(CardStay[At(column)], obj);
}

void SOLGamePlayManager::RemoveObjectComplete(SOLCompletePosition position, Object* obj) {
  if (IsComplete(position)) Erase(CardComplete[At(position)], obj);
}

void SOLGamePlayManager::RemoveCardInDeck(Object* obj) { Erase(CardInDeck, obj); }

void SOLGamePlayManager::InsertCardInDeck(int positionInDeck, Object* obj) {
  const int size = static_cast<int>(CardInDeck.size());
  // The clamp keeps the insert position valid: with ten cards, 15 appends at 10 and -1 goes to the
  // front.
  CardInDeck.insert(CardInDeck.begin() + std::clamp(positionInDeck, 0, size), obj);
}

// Registering a second object for the same card redirects the card to the new object, but the old
// object's own entry stays.
void SOLGamePlayManager::RegisterCard(Object* obj, const CORE::Card& card) {
  DictObjectToCard[obj] = card;
  DictCardToObject[card.Index()] = obj;
}

// ---- area changes

void SOLGamePlayManager::ChangePlayingObjectToComplete(Object* obj, SOLColumnStay now, SOLCompletePosition position) {
  ChangeDictObjectComplete(obj, position);
  DictObjectInPlaying.erase(obj);
  RemoveObjectCardStay(now, obj);
  AddObjectToComplete(position, obj);
  // The moved card has already left this column, so the scale reset reaches just the cards that
  // remain.
  UpdateScale(now);
}

// Appends obj as the column's top card but does not write its index, which GetDistance and
// GetPreviousOfObject need.
void SOLGamePlayManager::ChangeDeckObjectToPlaying(Object* obj, SOLColumnStay endColumn) {
  ChangeDictObjectPlaying(obj, endColumn);
  RemoveCardInDeck(obj);
  AddObjectToCardStay(endColumn, obj);
  UpdateScale(endColumn);
}

void SOLGamePlayManager::ChangeDeckObjectToComplete(Object* obj, SOLCompletePosition endPosition) {
  ChangeDictObjectComplete(obj, endPosition);
  RemoveCardInDeck(obj);
  AddObjectToComplete(endPosition, obj);
}

void SOLGamePlayManager::ChangeCompleteObjectToPlaying(Object* obj, SOLCompletePosition position,
                                                       SOLColumnStay later) {
  DictObjectInComplete.erase(obj);
  ChangeDictObjectPlaying(obj, later);
  AddObjectToCardStay(later, obj);
  // Read after the append, so the size already counts obj: a column that now holds five cards
  // gives index 4. The column must be a real one, as this access has no check.
  ChangeDictObjectIndex(obj, static_cast<int>(CardStay[At(later)].size()) - 1);
  RemoveObjectComplete(position, obj);
  UpdateScale(later);
}

// The new entry is added before the old one is removed. If begin and end are the same, Erase takes
// the earlier entry and obj stays listed once.
void SOLGamePlayManager::ChangeCompleteObjectToComplete(Object* obj, SOLCompletePosition begin,
                                                        SOLCompletePosition end) {
  ChangeDictObjectComplete(obj, end);
  AddObjectToComplete(end, obj);
  RemoveObjectComplete(begin, obj);
}

void SOLGamePlayManager::ChangePlayingObjectToDeck(Object* obj, SOLColumnStay now, int positionInDeck) {
  // Without a column entry, GetDistance gives 0 for the card.
  DictObjectInPlaying.erase(obj);
  RemoveObjectCardStay(now, obj);
  InsertCardInDeck(positionInDeck, obj);
  UpdateScale(now);
}

void SOLGamePlayManager::ChangeCompleteObjectToDeck(Object* obj, SOLCompletePosition position, int positionInDeck) {
  DictObjectInComplete.erase(obj);
  RemoveObjectComplete(position, obj);
  InsertCardInDeck(positionInDeck, obj);
}

std::vector<SOLGamePlayManager::Object*> SOLGamePlayManager::ChangeColumnObjectCardStay(Object* obj,
                                                                                        SOLColumnStay oldColumn,
                                                                                        SOLColumnStay newColumn) {
  // Taken as a copy before the loop, which removes these same cards from the old column.
  const std::vector<Object*> run = GetRunFrom(obj, oldColumn);
  SOLDeckManager& deck = SOLDeckManager::Instance();
  // Goes from the lowest card of the run upwards, so the order survives the appends: two cards
  // moved onto a column of three get indexes 3 and 4. If obj is not in oldColumn, the run is empty
  // and no card moves.
  for (Object* card : run) {
    ChangeDictObjectPlaying(card, newColumn);
    // The board list changes in the same pass as the object lists, which keeps both in the same
    // order.
    deck.ChangeCardInPlaying(DictObjectToCard.at(card), oldColumn, newColumn);
    RemoveObjectCardStay(oldColumn, card);
    AddObjectToCardStay(newColumn, card);
    ChangeDictObjectArea(card, SOLArea::Playing);
    ChangeDictObjectIndex(card, static_cast<int>(CardStay[At(newColumn)].size()) - 1);
  }
  UpdateScale(oldColumn);
  UpdateScale(newColumn);
  return run;
}

// Sets each card left in the column back to full size, undoing any scale it still carried.
void SOLGamePlayManager::UpdateScale(SOLColumnStay column) {
  if (!IsColumn(column)) return;
  for (Object* card : CardStay[At(column)]) card->setLocalScale(1.0f);
}

}  // namespace VOK::SOLITAIRE
