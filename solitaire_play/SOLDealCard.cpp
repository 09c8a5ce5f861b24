/*
 * Builds the Klondike card objects and puts them on the table, by one of two routes chosen from
 * the saved flag in SOLDataManager. A fresh deal takes one card at a time from SOLDeckManager,
 * records it in the saved game and waits briefly before the next; a resumed game is placed in a
 * single pass without movement, its face-up states read from the record. Both routes register
 * their cards with SOLGamePlayManager, whose tables of area, column and index must be filled
 * before a card is hung under its pile, because the offset in the pile is worked out from them.
 */
#include "solitaire_play/SOLDealCard.h"

#include "engine/Engine.h"
#include "play/CardFaces.h"
#include "play/Motion.h"
#include "solitaire_play/SOLStopRoutines.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "solitaire_play/SOLConfig.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDragDropCard.h"
#include "solitaire_play/SOLFlipCard.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLSound.h"

namespace VOK::SOLITAIRE {
namespace {

// Local x and y given to the card template, which stays in the scene as the source of every clone
// and so has to sit far away from the table.
constexpr float kParked = 10000.0f;

}  // namespace

SOLDealCard::SOLDealCard(const nlohmann::json& params)
    : _deckPath(params.value("deckPosition", std::string("Deck"))) {}

// The play manager must be on the same object. Without it StartGame does nothing, while a missing
// deck object only makes new cards start at the world origin.
void SOLDealCard::awake() {
  _SOLGamePlayManager = object().getComponent<SOLGamePlayManager>();
  _DeckPosition = object().find(_deckPath);
  if (!_DeckPosition) eng::log("SOLDealCard: missing the deck position at " + _deckPath);
}

void SOLDealCard::start() {
  if (eng::SceneObject* card = _SOLGamePlayManager ? _SOLGamePlayManager->GetCardTemplate() : nullptr)
    card->setLocalPosition({kParked, kParked});
}

eng::Vec2 SOLDealCard::DeckPosition() const { return _DeckPosition ? _DeckPosition->worldPosition() : eng::Vec2{}; }

const std::string& SOLDealCard::GetCardSprite(int index) const {
  return PLAY::CardFaceSprite(index);
}

void SOLDealCard::SetSpriteCard(eng::SceneObject* mainObject, int index) const {
  if (mainObject) mainObject->setSprite(GetCardSprite(index));
}

// The card is held as a reference and looked up only after the wait, since it may be gone by then;
// SetSpriteCard ignores a null object. self is a plain pointer, so the routine must not outlive
// the component, which is why onDisable stops it.
eng::Routine SOLDealCard::SetSpriteAfter(SOLDealCard* self, eng::ObjectRef obj, int index, float delay) {
  if (delay > 0.0f) co_await eng::waitSeconds(delay);
  self->SetSpriteCard(obj.get(), index);
}

// Needs the manager found in awake, and returns nullptr when there is no card template, so callers
// test the result. The card starts with its back showing and its child objects switched off,
// whatever state the template was in.
eng::SceneObject* SOLDealCard::CreateCardObject(const CORE::Card& card, eng::SceneObject& parent, eng::Vec2 world) {
  SOLGamePlayManager& manager = *_SOLGamePlayManager;
  eng::SceneObject* source = manager.GetCardTemplate();
  if (!source) return nullptr;
  eng::SceneObject& obj = engine().instantiate(*source, &parent);
  obj.setName(card.Name());
  obj.setWorldPosition(world);
  obj.setLocalScale(1.0f);
  obj.setActive(true);
  obj.setOwnDrawOrder(true);
  obj.setSprite(manager.GetCardBack());
  for (std::size_t i = 0; i < obj.childCount(); ++i) obj.child(i)->setActive(false);
  if (auto* input = obj.getComponent<SOLDragDropCard>()) input->Setup(&manager);
  manager.RegisterCard(&obj, card);
  return &obj;
}

void SOLDealCard::AddToLastChild(eng::SceneObject* parent, eng::SceneObject* cardObject, bool move, float timeMove) {
  if (!parent || !cardObject) return;
  // The area must already be set here: a tableau card gets its column offset, while any other card
  // gets 0 and lies exactly on the pile below it.
  const float y = _SOLGamePlayManager->AreaOf(cardObject) == SOLArea::Playing ? _SOLGamePlayManager->GetDistance(cardObject) : 0.0f;
  cardObject->setParent(parent, true);
  cardObject->setLocalScale(1.0f);
  cardObject->setOwnDrawOrder(true);
  if (move) engine().tweens().move(*cardObject, {0.0f, y}, PLAY::Motion::Card(timeMove));
  else cardObject->setLocalPosition({0.0f, y});
}

void SOLDealCard::StartGame() {
  // A deal still running is stopped first, otherwise two routines would add cards to the same
  // columns.
  stopRoutine(_deal);
  if (_SOLGamePlayManager) _deal = startRoutine(_Deal(this));
}

eng::SceneObject* SOLDealCard::_PlaceInColumn(const CORE::Card& card, int column, bool faceUp) {
  SOLGamePlayManager& manager = *_SOLGamePlayManager;
  const auto stay = static_cast<SOLColumnStay>(column);
  eng::SceneObject* obj = CreateCardObject(card, manager.GetRootLayer(), DeckPosition());
  if (!obj) return nullptr;
  manager.DictCardIsFlip[card.Index()] = faceUp;
  manager.ChangeDictObjectPlaying(obj, stay);
  manager.ChangeDictObjectArea(obj, SOLArea::Playing);
  manager.AddObjectToCardStay(stay, obj);
  // Read after the card has joined the column, so the last position is the size less one: the
  // third card of a column gives size 3, index 2 and draw order LayerStart + 2.
  const int index = static_cast<int>(manager.CardStay[static_cast<std::size_t>(column)].size()) - 1;
  manager.ChangeDictObjectIndex(obj, index);
  obj->setDrawOrder(SOLConfig::SOLLayer::LayerStart + index);
  return obj;
}

// Deals the card at depth row of a column, face down at first. When the deck has no card for that
// place, nothing is created or saved.
void SOLDealCard::_DealOne(int row, int column) {
  SOLGamePlayManager& manager = *_SOLGamePlayManager;
  SOLDataManager& data = SOLDataManager::Instance();
  const auto stay = static_cast<SOLColumnStay>(column);
  PlayEffect(Sound::Deal);
  const std::optional<CORE::Card> card = SOLDeckManager::Instance().GetCardPlaying(stay, row);
  if (!card) return;
  eng::SceneObject* obj = _PlaceInColumn(*card, column, false);
  if (!obj) return;
  data.AddCardToGameSave(stay, card->Index());
  data.SetCardFlip(card->Index(), false);
  // The deal runs row by row, so the card whose row equals its column is the last of that column:
  // column 3 receives rows 0 to 3 and only row 3 is turned up.
  if (row == column) {
    const float turn = PLAY::Motion::Card(0.15f);
    if (SOLFlipCard* flip = manager.GetFlipCard()) flip->Flip(obj, turn, 0.2f);
    // The face picture is swapped after the same duration that the flip was given, so the two have
    // to be changed together.
    startRoutine(SetSpriteAfter(this, obj->ref(), card->Index(), turn));
    manager.ChangeDictCardFlip(*card, true);
  } else {
    SOLGamePlayManager::SetCardHandler(*obj, false);
  }
  AddToLastChild(manager.GetParentCardStay(stay), obj, true, 0.15f);
}

void SOLDealCard::_LayOutSaved() {
  SOLGamePlayManager& manager = *_SOLGamePlayManager;
  SOLDataManager& data = SOLDataManager::Instance();
  SOLDeckManager& deck = SOLDeckManager::Instance();
  for (int c = 0; c < kColumnCount; ++c) {
    for (const CORE::Card& card : deck.GetListCardPlaying(static_cast<SOLColumnStay>(c))) {
      const bool faceUp = data.GetCardFlip(card);
      eng::SceneObject* obj = _PlaceInColumn(card, c, faceUp);
      if (!obj) continue;
      if (faceUp) SetSpriteCard(obj, card.Index());
      AddToLastChild(manager.GetParentCardStay(static_cast<SOLColumnStay>(c)), obj, false);
      SOLGamePlayManager::SetCardHandler(*obj, faceUp);
    }
  }
  for (int p = 0; p < kCompleteCount; ++p) {
    const auto slot = static_cast<SOLCompletePosition>(p);
    for (const CORE::Card& card : deck.GetListCardComplete(slot)) {
      eng::SceneObject* obj = CreateCardObject(card, manager.GetRootLayer(), DeckPosition());
      if (!obj) continue;
      const bool faceUp = data.GetCardFlip(card);
      // Foundation cards do not pass through _PlaceInColumn, so their flip state, area and slot
      // are set here, before AddToLastChild reads the area.
      manager.ChangeDictCardFlip(card, faceUp);
      manager.ChangeDictObjectArea(obj, SOLArea::Complete);
      manager.ChangeDictObjectComplete(obj, slot);
      AddToLastChild(manager.GetParentCardComplete(slot), obj, false);
      manager.AddObjectToComplete(slot, obj);
      if (faceUp) SetSpriteCard(obj, card.Index());
      SOLGamePlayManager::SetCardHandler(*obj, faceUp);
    }
  }
}

eng::Routine SOLDealCard::_Deal(SOLDealCard* self) {
  // A deal spans frames, so it holds no save scope (that would hold back every other save of
  // those frames); the saved flag, written last, marks it whole: a process ended half way
  // through resumes a new deal.
  SOLDataManager& data = SOLDataManager::Instance();
  if (!data.GetGameSaved()) {
    for (int row = 0; row < kColumnCount; ++row)
      for (int column = row; column < kColumnCount; ++column) {
        self->_DealOne(row, column);
        // The nominal gap of 0.05 is a third of the 0.15 flight time, so a card leaves the deck
        // while earlier ones are still moving.
        co_await eng::waitSeconds(PLAY::Motion::Card(0.05f));
      }
  } else {
    self->_LayOutSaved();
  }
  data.SetGameSaved(true);
  // Layers are sorted once all piles are complete, on both routes.
  for (int c = 0; c < kColumnCount; ++c) self->_SOLGamePlayManager->SortLayer(static_cast<SOLColumnStay>(c));
  for (int p = 0; p < kCompleteCount; ++p) self->_SOLGamePlayManager->SortLayer(static_cast<SOLCompletePosition>(p));
  co_await eng::nextFrame();
}

// Ends the delayed picture changes as well as the deal, since they all hold a plain pointer to
// this component. Stopping a fresh deal here means that it never reaches the line that sets the
// saved flag.
void SOLDealCard::onDisable() {
  StopOwnRoutines(*this);
  _deal = {};
}

}  // namespace VOK::SOLITAIRE
