/*
 * Carries cards between piles on the screen and keeps their drawing order, input and hint lights
 * in step. A move begins in AddCardMove, which lifts a card and the run on it into
 * _ListObjectMove, and ends in EndCardMove or ClearObjectMove, which empty that list. MoveToParent
 * starts the tweens with input off, and _OffCanvasAfter gives input back and has the pile sorted
 * once the time is up. Code that moves cards should go through MoveToParent, or the landing steps
 * are missed.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "play/Motion.h"
#include "shell/ButtonMark.h"
#include "solitaire_play/SOLConfig.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLDragDropCard.h"
#include "solitaire_play/SOLFlipCard.h"
#include "solitaire_play/SOLGamePlayManager.h"

// Moving, lifting and sorting card objects; the foundation flash; the hint light.
namespace VOK::SOLITAIRE {
namespace {

// The hint graphics are found by child index, 0 and 1. An object without such a child is passed
// over.
void SetChildActive(eng::SceneObject& obj, std::size_t index, bool active) {
  if (eng::SceneObject* child = obj.child(index)) child->setActive(active);
}

}  // namespace

// Leaves hit testing alone, because _OffCanvasAfter decides that separately for the talon cards.
void SOLGamePlayManager::SetCardHandler(Object& obj, bool on) {
  if (obj.button()) obj.button()->setEnabled(on);
  if (auto* handler = obj.getComponent<SOLDragDropCard>()) handler->setEnabled(on);
}

void SOLGamePlayManager::SetCardInput(Object& obj, bool on) {
  SetCardHandler(obj, on);
  obj.setHitTest(on);
}

void SOLGamePlayManager::AddCardMove(Object* obj) {
  // The list holds one group at a time, so whatever an earlier lift left in it is forgotten here.
  _ListObjectMove.clear();
  if (!obj) return;
  const auto column = DictObjectInPlaying.find(obj);
  // Only a tableau card takes others along. A card from another area, or one whose run comes back
  // empty, is lifted alone by the next line.
  if (AreaOf(obj) == SOLArea::Playing && column != DictObjectInPlaying.end()) _ListObjectMove = GetRunFrom(obj, column->second);
  if (_ListObjectMove.empty()) _ListObjectMove.push_back(obj);
  for (std::size_t i = 0; i < _ListObjectMove.size(); ++i) {
    Object* card = _ListObjectMove[i];
    engine().tweens().stop(*card, true);
    card->setLocalScale(1.15f);
    // Keeps the card's place on the screen while it leaves its pile, so it does not jump when
    // lifted.
    card->setParent(&GetRootLayer(), true);
    // Rising orders keep the overlap within the run: three cards get LayerMove, LayerMove + 1 and
    // LayerMove + 2.
    card->setDrawOrder(SOLConfig::SOLLayer::LayerMove + static_cast<int>(i));
  }
}

void SOLGamePlayManager::MoveToParent(Object* obj, Object* parent, eng::Vec2 pos, float time, int layer) {
  if (!obj || !parent) return;
  // The adjusted time serves both the tweens and the landing routine, so input comes back when the
  // movement ends and not before.
  time = PLAY::Motion::Card(time);
  SetCardInput(*obj, false);
  obj->setParent(parent, true);
  auto& tweens = engine().tweens();
  // An earlier tween must be gone before the new ones start, or both would pull at the same card.
  tweens.stop(*obj, false);
  tweens.scale(*obj, {1.0f, 1.0f}, time);
  tweens.move(*obj, pos, time);
  obj->setDrawOrder(layer);
  // Hands over a reference instead of the pointer, because the card may be destroyed while the
  // routine waits.
  startRoutine(_OffCanvasAfter(this, obj->ref(), time));
}

eng::Routine SOLGamePlayManager::_OffCanvasAfter(SOLGamePlayManager* self, eng::ObjectRef ref, float time) {
  co_await eng::waitSeconds(time);
  Object* obj = ref.get();
  if (!obj) co_return;
  // Looked up after the wait, so the card is treated by the pile it belongs to now, even if that
  // changed on the way.
  const std::optional<SOLArea> area = self->AreaOf(obj);
  if (area == SOLArea::Playing) {
    // Each landing restarts the pending sort of the column, so cards that land close together
    // share one sort after the last of them.
    if (const auto column = self->DictObjectInPlaying.find(obj); column != self->DictObjectInPlaying.end())
      self->SortLayerAfter(column->second, time);
  } else if (area == SOLArea::Complete) {
    self->SortLayerAfter(self->GetObjectCompletePosition(obj), time);
  } else if (self->_SOLDeckUIManager) {
    self->_SOLDeckUIManager->UpdateLayerCard();
  }
  // A face-down tableau card stays untouchable; in the talon only the top fan card is hit-tested.
  const bool takesInput = !self->_isWin && (area != SOLArea::Playing || self->ObjectIsFlip(obj));
  SetCardHandler(*obj, takesInput);
  const bool talonTop = self->_SOLDeckUIManager && self->_SOLDeckUIManager->GetCardEnable() == obj;
  obj->setHitTest(area == SOLArea::Deck ? talonTop : true);
}

void SOLGamePlayManager::EndCardMove(Object* parent) {
  const float frameTime = engine().time().deltaTime();
  // The loop runs over a copy, so it does not depend on the member list staying unchanged during
  // the calls.
  const std::vector<Object*> group = _ListObjectMove;
  for (std::size_t i = 0; i < group.size(); ++i) {
    Object* card = group[i];
    engine().tweens().stop(*card, false);
    card->setParent(parent, true);
    // Each further card takes one frame longer than the one before: at 0.016 seconds a frame the
    // third card arrives 0.032 later than the first, so the run trails slightly.
    MoveToParent(card, parent, {0.0f, GetDistance(card)},
                 SOLConfig::SOLMove::TimeCardMove - 0.1f + frameTime * static_cast<float>(i),
                 SOLConfig::SOLLayer::LayerMove + static_cast<int>(i));
  }
  _ListObjectMove.clear();
}

// Carries out a change of pile on the screen. A deck card is only hung under its new parent and no
// movement starts here, a foundation card travels alone, and a tableau card takes its run along,
// each further card 0.02 seconds slower.
void SOLGamePlayManager::_ChangeParent(Object* mainObject, Object* parentObject, SOLArea area, const SOLUndo*) {
  if (!mainObject || !parentObject) return;
  if (area == SOLArea::Deck) {
    mainObject->setParent(parentObject, true);
  } else if (area == SOLArea::Complete) {
    MoveToParent(mainObject, parentObject, {}, SOLConfig::SOLMove::TimeCardMove + 0.02f, SOLConfig::SOLLayer::LayerMove);
  } else if (const auto column = DictObjectInPlaying.find(mainObject); column != DictObjectInPlaying.end()) {
    const std::vector<Object*> run = GetRunFrom(mainObject, column->second);
    for (std::size_t i = 0; i < run.size(); ++i)
      MoveToParent(run[i], parentObject, {0.0f, GetDistance(run[i])},
                   SOLConfig::SOLMove::TimeCardMove + 0.02f * static_cast<float>(i),
                   SOLConfig::SOLLayer::LayerMove + static_cast<int>(i));
  }
}

// Ends a lift without sending the cards anywhere: only the scale goes back from 1.15 to 1. Parent
// and drawing order stay as they are.
void SOLGamePlayManager::ClearObjectMove() {
  const float frameTime = engine().time().deltaTime();
  for (std::size_t i = 0; i < _ListObjectMove.size(); ++i)
    engine().tweens().scale(*_ListObjectMove[i], {1.0f, 1.0f},
                            PLAY::Motion::Card(SOLConfig::SOLMove::TimeCardMove + frameTime * static_cast<float>(i)));
  _ListObjectMove.clear();
}

// ---- draw order

void SOLGamePlayManager::SortLayer(SOLColumnStay column) {
  if (!IsColumn(column)) return;
  const auto& list = CardStay[static_cast<std::size_t>(column)];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int order = SOLConfig::SOLLayer::LayerStart + static_cast<int>(i);
    list[i]->setDrawOrder(order);
    // The glow goes one step below its own card: card 3 is drawn at LayerStart + 3 and its glow at
    // LayerStart + 2.
    if (Object* glow = list[i]->child(1)) glow->setDrawOrder(order - 1);
  }
}

void SOLGamePlayManager::SortLayer(SOLCompletePosition position) {
  if (!IsComplete(position)) return;
  const auto& list = CardComplete[static_cast<std::size_t>(position)];
  for (std::size_t i = 0; i < list.size(); ++i)
    list[i]->setDrawOrder(SOLConfig::SOLLayer::LayerComplete + static_cast<int>(i));
}

// A column has at most one pending sort. A new request replaces the old one, so the delay counts
// from the latest call.
void SOLGamePlayManager::SortLayerAfter(SOLColumnStay column, float time) {
  if (!IsColumn(column)) return;
  eng::RoutineHandle& pending = _sortLayerColumn[static_cast<std::size_t>(column)];
  stopRoutine(pending);
  pending = startRoutine(_SortColumnAfter(this, column, time));
}

void SOLGamePlayManager::SortLayerAfter(SOLCompletePosition position, float time) {
  if (!IsComplete(position)) return;
  eng::RoutineHandle& pending = _sortLayerComplete[static_cast<std::size_t>(position)];
  stopRoutine(pending);
  pending = startRoutine(_SortCompleteAfter(this, position, time));
}

// Sorts at once and cancels the pending sort, which would only repeat the work later.
void SOLGamePlayManager::StopSortLayer(SOLColumnStay column) {
  if (!IsColumn(column)) return;
  stopRoutine(_sortLayerColumn[static_cast<std::size_t>(column)]);
  SortLayer(column);
}

eng::Routine SOLGamePlayManager::_SortColumnAfter(SOLGamePlayManager* self, SOLColumnStay column, float time) {
  co_await eng::waitSeconds(time);
  // The handle is cleared before the routine ends, so a later request does not try to stop one
  // that is already finished.
  self->_sortLayerColumn[static_cast<std::size_t>(column)] = {};
  self->SortLayer(column);
}

eng::Routine SOLGamePlayManager::_SortCompleteAfter(SOLGamePlayManager* self, SOLCompletePosition position,
                                                    float time) {
  co_await eng::waitSeconds(time);
  self->_sortLayerComplete[static_cast<std::size_t>(position)] = {};
  self->SortLayer(position);
}

// ---- effects

void SOLGamePlayManager::FlipCardToShow(Object* obj, int, float time) {
  if (obj && _SOLFlipCard) _SOLFlipCard->Flip(obj, 0.0f, time);
}

void SOLGamePlayManager::EffectComplete(SOLCompletePosition position) {
  Object* slot = GetParentCardComplete(position);
  if (!_lightBorderCard || !_parentLightCard || !slot) return;
  Object& flash = engine().instantiate(*_lightBorderCard, _parentLightCard);
  flash.setWorldPosition(slot->worldPosition());
  // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
  flash.setActive(true);
  engine().tweens().scale(flash, {1.0f, 1.0f}, 0.9f);
  engine().tweens().fade(flash, 0.0f, 1.0f);
  // The flash is removed after 0.61 seconds, before the 0.9 and 1.0 second tweens have run out, so
  // it ends while still fading.
  startRoutine(_DestroyAfter(flash.ref(), 0.61f));
}

eng::Routine SOLGamePlayManager::_DestroyAfter(eng::ObjectRef ref, float time) {
  co_await eng::waitSeconds(time);
  if (Object* obj = ref.get()) obj->destroy();
}

void SOLGamePlayManager::UpdateDeck() {
  if (!_deck) return;
  // An empty deck hides the button. With cards left it is shown unless the pass check objects, and
  // in that case its present state is kept.
  if (SOLDeckManager::Instance().DeckIsNull()) {
    _deck->setActive(false);
  } else if (!_SOLDeckUIManager || !_SOLDeckUIManager->_CheckOutOfRangeNoCountDeckPass()) {
    _deck->setActive(true);
  }
}

void SOLGamePlayManager::_UpdateCardBack(int index) {
  // An index outside the list changes nothing. Otherwise the deck and the face-down tableau cards
  // take the new back, while face-up cards keep their faces.
  if (index < 0 || index >= static_cast<int>(_CardBack.size())) return;
  const std::string& sprite = _CardBack[static_cast<std::size_t>(index)];
  if (_deck) _deck->setSprite(sprite);
  for (const auto& column : CardStay)
    for (Object* card : column)
      if (!ObjectIsFlip(card)) card->setSprite(sprite);
}

// ---- hint light

void SOLGamePlayManager::ShowLight(Object* mainObject, bool value) {
  // With an object, only that one is lit or darkened. With null, the current hint is meant: the
  // hinting object and then each card in its list.
  if (mainObject) {
    SetChildActive(*mainObject, 0, value);
    if (Object* glow = mainObject->child(1)) {
      glow->setActive(value);
      glow->setDrawOrder(mainObject->drawOrder() - 1);
    }
    return;
  }
  if (!_ObjectHinting) return;
  SetChildActive(*_ObjectHinting, 0, value);
  if (Object* glow = _ObjectHinting->child(1)) {
    glow->setActive(value);
    glow->setDrawOrder(_ObjectHinting->drawOrder() - 1);
  } else {
    _ObjectHinting->setLocalScale(1.0f);
  }
  // The entries must be real cards, because a null would select this same branch again.
  for (Object* card : _listObjectHint) ShowLight(card, value);
}

void SOLGamePlayManager::ResetHinting() {
  auto unlight = [this](Object& obj) {
    // The running scale tween is stopped first, or it would overwrite the scale set on the next
    // line.
    engine().tweens().stop(obj, eng::TweenProperty::Scale, false);
    obj.setLocalScale(1.0f);
    SetChildActive(obj, 0, false);
    SetChildActive(obj, 1, false);
  };
  if (_ObjectHinting) unlight(*_ObjectHinting);
  for (Object* card : _listObjectHint) unlight(*card);
  _ObjectHinting = nullptr;
  _listObjectHint.clear();
}

void SOLGamePlayManager::ResetHint() {
  // The light goes out while the hint is still known; ResetHinting then forgets it.
  ShowLight(nullptr, false);
  ResetHinting();
  if (Hooks.RestartAutoHint) Hooks.RestartAutoHint();
}

// Undo takes taps only while there is a step of the player's own to take back and the board is
// the player's: not during a replay or an auto-complete, and not once the game is won.
void SOLGamePlayManager::UpdateUndoButton() {
  // The button does not follow these conditions by itself, so this has to be called after a change
  // to the undo list, the replay flag, the win or the lock.
  if (!_undoButton) return;
  ButtonMark::SetUsable(_undoButton, !ListStepUndo.empty() && !_autoPlay && !_isWin && !IsBoardLocked());
}

void SOLGamePlayManager::SetBoardLocked(bool locked) {
  if (_LockScreen) _LockScreen->setActive(locked);
  UpdateUndoButton();
}

// Offers automatic completion when the deck pile is empty and no tableau card lies face down. One
// face-down card is enough to hide the button, while empty columns do not matter.
void SOLGamePlayManager::CheckAutoDone() {
  if (!_AutoDoneButton) return;
  bool allUp = !_isWin && CardInDeck.empty();
  for (const auto& column : CardStay)
    for (const Object* card : column) allUp = allUp && ObjectIsFlip(card);
  _AutoDoneButton->setActive(allUp);
}

}  // namespace VOK::SOLITAIRE
