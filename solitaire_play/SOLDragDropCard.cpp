/*
 * Turns a drag or a tap on a card into a start, a target and one call to ChangeArea, which checks
 * and makes the move. Both paths first record where the card lies (RecordStart, then
 * _RecordSource) and then lift it with AddCardMove; the target search leaves its result in the
 * _...OnEnd fields that the move reads. A drag finds its target by distance alone, a tap by asking
 * which places are legal. A drag without a target, or one cut short by a pause or loss of focus,
 * puts the lifted cards back from the recorded start.
 */
#include "solitaire_play/SOLDragDropCard.h"

#include <limits>

#include "engine/Engine.h"
#include "solitaire_play/SOLConfig.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDealCard.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLGameLogic.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLScore.h"
#include "solitaire_play/SOLSound.h"
#include "engine/platform/SaveScope.h"

// Drag, drop target, tap and the shared move entry point; the six moves are in
// SOLDragDropCardMoves.cpp.
namespace VOK::SOLITAIRE {

void SOLDragDropCard::awake() {
  if (object().button()) object().button()->onClick.add([this] { CardClick(); });
}

void SOLDragDropCard::_ResetHintAndPanel() {
  SOLGamePlayManager& manager = _Manager();
  manager.ResetHint();
  manager.ShowLight(nullptr, false);
  if (manager.Hooks.PaneBotShow) manager.Hooks.PaneBotShow(true, true);
}

// Has to run before AddCardMove, because a lifted card no longer hangs from the parent it lay
// under. These fields later serve to put the card back, to score the move and to fill its undo
// entry. A card with no known area counts as a stock card.
void SOLDragDropCard::RecordStart(eng::SceneObject* obj) {
  SOLGamePlayManager& manager = _Manager();
  _ParentOfCard = obj->parent();
  _PreviousObject = manager.GetPreviousOfObject(obj);
  _ParentIsFlip = manager.ObjectIsFlip(_PreviousObject);
  _DefaultPosition = obj->localPosition();
  _AreaCardStayOnBegin = manager.AreaOf(obj).value_or(SOLArea::Deck);
  _LayerDefault = obj->drawOrder();
}

// Needs the area from RecordStart. The column lookup uses at(), which throws if a card marked as
// Playing is missing from the map.
void SOLDragDropCard::_RecordSource(eng::SceneObject* obj) {
  SOLGamePlayManager& manager = _Manager();
  if (_AreaCardStayOnBegin == SOLArea::Complete) _ColumnCompleteOnBegin = manager.GetObjectCompletePosition(obj);
  if (_AreaCardStayOnBegin == SOLArea::Playing) _ColumnStayOnBegin = manager.DictObjectInPlaying.at(obj);
}

// ---- drag

void SOLDragDropCard::OnBeginDrag(const eng::PointerEvent&) {
  if (!_SOLGamePlayManager) return;
  _ResetHintAndPanel();
  _Manager().ResetHinting();
  SOLDataManager::Instance().SetGameSaved(true);
  _deltaValue = {};
  _isDragging = true;
  RecordStart(_Card());
  _Manager().AddCardMove(_Card());
  _RecordSource(_Card());
  // The button stays off while the card is dragged; each way a drag ends, PutBack included, has to
  // turn it on again.
  if (object().button()) object().button()->setEnabled(false);
}

// The card stays put until the summed movement passes the threshold, about 12 pixels: (10, 7)
// gives 149 and does nothing, (10, 8) gives 164 and the card jumps to the pointer.
void SOLDragDropCard::OnDrag(const eng::PointerEvent& event) {
  if (!_isDragging) return;
  _deltaValue = _deltaValue + event.delta;
  if (PytagoSquare(_deltaValue) <= _epsilonPixelSquare) return;
  object().setWorldPosition(engine().view().screenToWorld(event.position));
  _MoveFollow();
}

// The cards below the lead trail it: the second gets two frame times to reach its place, the third
// gets three. The tween from the previous call is stopped first, so that two do not pull at the
// same card.
void SOLDragDropCard::_MoveFollow() {
  const std::vector<eng::SceneObject*>& group = _Manager().GetCardMoving();
  const float frameTime = engine().time().deltaTime();
  const eng::Vec2 lead = object().localPosition();
  for (std::size_t i = 1; i < group.size(); ++i) {
    engine().tweens().stop(*group[i], eng::TweenProperty::Position, false);
    const float step = SOLConfig::SOLDistance::Card(true) * static_cast<float>(i) * 0.4f;
    engine().tweens().move(*group[i], lead + eng::Vec2{0.0f, step}, frameTime * static_cast<float>(i + 1));
  }
}

void SOLDragDropCard::OnEndDrag(const eng::PointerEvent&) {
  if (!_isDragging) return;
  const eng::SaveScope save;  // the move, its turned card, count and score: one commit
  SOLGamePlayManager& manager = _Manager();
  _deltaValue = {};
  _isDragging = false;
  eng::SceneObject* target = GetParentEndDrag();
  // Nothing was within reach, so no move is tried and neither the save nor the win check is
  // needed. A column's cards go back as a group, a single card to its recorded place.
  if (!target) {
    if (_AreaCardStayOnBegin == SOLArea::Playing) manager.EndCardMove(_ParentOfCard);
    else manager.MoveToParent(_Card(), _ParentOfCard, _DefaultPosition, SOLConfig::SOLMove::TimeCardMove, 550);
    if (object().button()) object().button()->setEnabled(true);
    manager.ClearObjectMove();
    PlayEffect(Sound::CannotMove);
    return;
  }
  // The target object only said that something was found; which pile it is comes from the fields
  // the search filled.
  if (_AreaCardStayOnEnd == SOLArea::Playing)
    ChangeArea(_Card(), manager.GetParentCardStay(_ColumnStayOnEnd), _AreaCardStayOnBegin, SOLArea::Playing, true);
  else
    ChangeArea(_Card(), manager.GetParentCardComplete(_ColumnCompleteOnEnd), _AreaCardStayOnBegin, SOLArea::Complete, true);
  if (object().button()) object().button()->setEnabled(true);
  SOLDataManager::Instance().UpdateGameSave();
  manager.CheckWin();
}

// Foundations are asked first, so one within the radius wins even over a nearer column.
eng::SceneObject* SOLDragDropCard::GetParentEndDrag() {
  if (eng::SceneObject* target = GetParentCompleteWhenEndDrag()) return target;
  return GetParentPlayingWhenEndDrag();
}

// The nearest of count candidate targets (null ones skipped) to the dragged card: its index and
// distance, or -1.
std::pair<int, float> SOLDragDropCard::_Nearest(int count, const std::function<eng::SceneObject*(int)>& target) const {
  // The comparison is strict, so of two equally near targets the lower index wins.
  const eng::Vec2 here = object().worldPosition();
  std::pair<int, float> best{-1, std::numeric_limits<float>::max()};
  for (int i = 0; i < count; ++i) {
    const eng::SceneObject* top = target(i);
    if (!top) continue;
    const float distance = eng::Vec2::distance(top->worldPosition(), here);
    if (distance < best.second) best = {i, distance};
  }
  return best;
}

// Judges distance only; whether the card may lie there is decided by the move itself. A card
// dragged off a foundation is still the last object of that pile, so it is skipped as its own
// target.
eng::SceneObject* SOLDragDropCard::GetParentCompleteWhenEndDrag() {
  SOLGamePlayManager& manager = _Manager();
  const auto top = [&](int p) {
    eng::SceneObject* obj = manager.GetLastObjectInComplete(static_cast<SOLCompletePosition>(p));
    return obj == &object() ? nullptr : obj;
  };
  const auto [slot, distance] = _Nearest(kCompleteCount, top);
  if (slot < 0 || distance <= 0.0f || distance >= kDropRadius) return nullptr;
  _AreaCardStayOnEnd = SOLArea::Complete;
  _ColumnCompleteOnEnd = static_cast<SOLCompletePosition>(slot);
  return top(slot);
}

// The column the card came from is left out, so dropping it back there finds no target in that
// column and the cards return.
eng::SceneObject* SOLDragDropCard::GetParentPlayingWhenEndDrag() {
  SOLGamePlayManager& manager = _Manager();
  const auto top = [&](int c) -> eng::SceneObject* {
    const auto column = static_cast<SOLColumnStay>(c);
    if (_AreaCardStayOnBegin == SOLArea::Playing && column == _ColumnStayOnBegin) return nullptr;
    return manager.GetLastObjectInCardStay(column);
  };
  const auto [column, distance] = _Nearest(kColumnCount, top);
  if (column < 0 || distance >= kDropRadius) return nullptr;
  _AreaCardStayOnEnd = SOLArea::Playing;
  _ColumnStayOnEnd = static_cast<SOLColumnStay>(column);
  return top(column);
}

// ---- tap

bool SOLDragDropCard::_FitsComplete(const eng::SceneObject* obj, SOLCompletePosition slot) const {
  const std::optional<CORE::Card> card = _Manager().CardOf(obj);
  if (!card) return false;
  if (SOLDeckManager::Instance().ColumnIsNull(slot)) return SOLGameLogic::IsAce(*card);
  return _Manager().GetGameLogic().IsStrraightSameSuit(obj, slot);
}

bool SOLDragDropCard::_FitsColumn(const eng::SceneObject* obj, SOLColumnStay column) const {
  const std::optional<CORE::Card> card = _Manager().CardOf(obj);
  return card && _Manager().GetGameLogic().IsStraight(*card, column);
}

bool SOLDragDropCard::_TapToComplete(const eng::SceneObject* obj) {
  for (int p = 0; p < kCompleteCount; ++p) {
    const auto slot = static_cast<SOLCompletePosition>(p);
    if (!_FitsComplete(obj, slot)) continue;
    _ColumnCompleteOnEnd = slot;
    _AreaCardStayOnEnd = SOLArea::Complete;
    return true;
  }
  return false;
}

// Takes the first legal column from the left of the enum, not the best one. Only a tap within the
// columns skips a column, since _ColumnStayOnBegin is not set by a start elsewhere.
bool SOLDragDropCard::_TapToPlaying(const eng::SceneObject* obj, bool skipOwnColumn) {
  for (int c = 0; c < kColumnCount; ++c) {
    const auto column = static_cast<SOLColumnStay>(c);
    if (skipOwnColumn && column == _ColumnStayOnBegin) continue;
    if (!_FitsColumn(obj, column)) continue;
    _ColumnStayOnEnd = column;
    _AreaCardStayOnEnd = SOLArea::Playing;
    return true;
  }
  return false;
}

void SOLDragDropCard::CardClick(eng::SceneObject* obj) {
  if (!_SOLGamePlayManager || !obj) return;
  const eng::SaveScope save;  // the move, its turned card, count and score: one commit
  SOLGamePlayManager& manager = _Manager();
  _ResetHintAndPanel();
  manager.ResetHinting();
  SOLDataManager::Instance().SetGameSaved(true);
  RecordStart(obj);
  for (int c = 0; c < kColumnCount; ++c) manager.StopSortLayer(static_cast<SOLColumnStay>(c));
  _RecordSource(obj);
  manager.AddCardMove(obj);
  bool found = false;
  if (_AreaCardStayOnBegin == SOLArea::Deck) {
    found = _TapToComplete(obj) || _TapToPlaying(obj, false);
  } else if (_AreaCardStayOnBegin == SOLArea::Playing) {
    // Only the last card of a column may go to a foundation. A card with others on it goes
    // straight to the column search and takes them along.
    const bool top = manager.CardOf(obj) == SOLDeckManager::Instance().GetLastCardPlaying(_ColumnStayOnBegin);
    found = (top && _TapToComplete(obj)) || _TapToPlaying(obj, true);
  } else {
    found = _TapToPlaying(obj, false);
  }
  // ChangeArea is called without endDrag and then plays no drop sound itself, so the sound is
  // chosen here.
  if (found && _AreaCardStayOnEnd == SOLArea::Complete) {
    PlayEffect(Sound::CompleteCard);
    ChangeArea(obj, manager.GetParentCardComplete(_ColumnCompleteOnEnd), _AreaCardStayOnBegin, SOLArea::Complete);
  } else if (found) {
    PlayEffect(Sound::Move);
    ChangeArea(obj, manager.GetParentCardStay(_ColumnStayOnEnd), _AreaCardStayOnBegin, SOLArea::Playing);
  } else {
    PlayEffect(Sound::CannotMove);
    obj->setDrawOrder(_LayerDefault);
    // No place was found and ChangeArea is not called, so the lifted cards have to be hung back
    // under their old parent here.
    for (eng::SceneObject* card : manager.GetCardMoving()) card->setParent(_ParentOfCard, true);
    if (_AreaCardStayOnBegin == SOLArea::Playing) manager.SortLayer(_ColumnStayOnBegin);
    manager.ClearObjectMove();
  }
  SOLDataManager::Instance().UpdateGameSave();
  manager.CheckWin();
}

// ---- interruption

void SOLDragDropCard::onApplicationPause(bool paused) {
  if (paused) _PutBackAfterInterrupt();
}

void SOLDragDropCard::onApplicationFocus(bool focused) {
  if (!focused) _PutBackAfterInterrupt();
}

// The whole lifted group goes back where it lay and the drag is over; a release that arrives
// later finds no drag under way.
void SOLDragDropCard::_PutBackAfterInterrupt() { PutBack(); }

// Clearing the flag first makes a second call harmless: when a pause and a loss of focus both
// arrive, the later one returns at once, as does OnEndDrag. The recorded parent is looked up again
// through InShownBoard, because the board may have changed since the drag began.
void SOLDragDropCard::PutBack() {
  if (!_isDragging || !_SOLGamePlayManager) return;
  _isDragging = false;
  _deltaValue = {};
  SOLGamePlayManager& manager = _Manager();
  _ParentOfCard = manager.InShownBoard(_ParentOfCard);
  if (_AreaCardStayOnBegin == SOLArea::Playing) {
    manager.EndCardMove(_ParentOfCard);
  } else {
    manager.MoveToParent(_Card(), _ParentOfCard, _DefaultPosition, SOLConfig::SOLMove::TimeCardMove, 550);
  }
  manager.ClearObjectMove();
  if (object().button()) object().button()->setEnabled(true);
}

}  // namespace VOK::SOLITAIRE
