/*
 * Moves a run of face-up cards by tap or by drag. Both ways record the starting column and parent,
 * have the model lift the run from this card, and choose _columnEnd; a tap searches the columns
 * for it, a drag takes the nearest one. An accepted move goes through _Move, which updates the
 * model, the step count and the card turns. A refused one ends in the model's EndCardMove with the
 * old parent, so that a lifted run is always either moved or given back.
 */
#include "spider_play/SPIDragDrop.h"

#include <limits>

#include "engine/Engine.h"
#include "play/PlaySound.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "engine/platform/SaveScope.h"

namespace VOK::SPIDER {

void SPIDragDrop::awake() {
  if (object().button()) object().button()->onClick.add([this] { CardClick(); });
}

// The null test must come first, as the other tests go through the controller. Cards in the stock
// or in a completed run do not respond.
bool SPIDragDrop::_Ready() const {
  return _SPIGamePlayManagerUI && _SPIGamePlayManagerUI->Model().IsCard(&object()) &&
         !_SPIGamePlayManagerUI->Model().IsCompleteContain(&object()) &&
         _SPIGamePlayManagerUI->Model().GetArea(&object()) == SPIArea::Playing;
}

void SPIDragDrop::CardClick() {
  if (!_Ready() || _dragging) return;
  SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  ui.ResetHintUI();
  if (ui.GetCurrentResolution() == Resolution::Landscape && ui.Hooks.PaneBotShow) ui.Hooks.PaneBotShow(true, true);
  _parent = object().parent();
  _localPosition = object().localPosition();
  _columnBegin = model.GetColumn(&object());
  ui.StopSortLayer();
  model.AddCardMoving(&object());
  _localScale = object().localScale();
  for (eng::SceneObject* card : model.GetCardMoving()) {
    engine().tweens().stop(*card, false);
    card->setLocalScale(_localScale * 1.1f);
  }
  const std::vector<eng::SceneObject*> run = model.GetCardMoving();
  const bool sameSuitFirst = SPIDataManager::Instance().TypePlaying() != SPIType::SPIOneSuit;
  int found = -1;
  // Pass 0 looks for a sequence in the same suit, pass 1 for any sequence, pass 2 for an empty
  // column. With one suit pass 0 would find nothing that pass 1 does not, so it is skipped.
  for (int pass = sameSuitFirst ? 0 : 1; pass < 3 && found < 0; ++pass) {
    // Starts at the column to the right and wraps round: from column index 7 the order is 8, 9, 0
    // and on to 6. As k stays between 1 and 9, the run's own column is never tried.
    for (int k = 1; k < kSPIColumnCount && found < 0; ++k) {
      const SPIColumn e = ColumnAt((At(_columnBegin) + k) % kSPIColumnCount);
      const bool empty = model.GetSizeCardPlay(e) == 0;
      if ((pass == 0 && !empty && model.CanMakeSequenceSameSuit(e, run)) ||
          (pass == 1 && !empty && model.CanMakeSequence(e, run)) || (pass == 2 && empty))
        found = At(e);
    }
  }
  if (found < 0) {
    ui.SortLayerColumnAfter(_columnBegin, 0.0f);
    PLAY::PlayEffect(Sound::CannotMove);
    object().setParent(_parent, true);
    model.EndCardMove(_parent);
    return;
  }
  _columnEnd = ColumnAt(found);
  ui.StopSortLayer(_columnEnd);
  _Move(true);
}

// Expects _columnBegin, _columnEnd and _parent to be set and the run to be lifted already; the
// target is not checked again here.
void SPIDragDrop::_Move(bool tap) {
  const eng::SaveScope save;  // the run, the uncovered card, the count and the score: one commit
  SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  PLAY::PlayEffect(Sound::Move);
  SPIDataManager::Instance().IncreaseStepCount();
  ui.UpdateStepCount();
  // A copy, so the run stays whole while the model changes its own list of moving cards.
  const std::vector<eng::SceneObject*> run = model.GetCardMoving();
  const bool completed =
      model.ChangePlayingToPlaying(_columnBegin, _columnEnd, run, ui.GetTransformCardPlay(_columnEnd), _parent);
  ui.FlipCard(_columnBegin, 0.0f, 0.4f);
  // A completed run leaves the target column, so the card under it is turned once the run has had
  // time to go. A tap waits 0.39 seconds longer than a drop, whose run is let go close to the
  // column.
  if (completed) ui.FlipCard(_columnEnd, SPIConfig::SPIMove::TimePlayToComplete + (tap ? 1.3f : 0.91f) + 0.5f, 0.4f);
  model.ClearEndMove();
}

void SPIDragDrop::OnBeginDrag(const eng::PointerEvent&) {
  if (!_Ready()) return;
  SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  _dragging = true;
  ui.ResetHintUI();
  if (ui.GetCurrentResolution() == Resolution::Landscape && ui.Hooks.PaneBotShow) ui.Hooks.PaneBotShow(true, true);
  // Keeps the release of the drag from also counting as a tap; OnEndDrag enables the button again.
  if (object().button()) object().button()->setEnabled(false);
  _localPosition = object().localPosition();
  _parent = object().parent();
  const SPIColumn previousEnd = _columnEnd;
  _columnBegin = model.GetColumn(&object());
  ui.StopSortLayer(_columnBegin);
  // Applies when the run starts from the column this card was last sent to, whose pending sort was
  // just stopped; the layers are then put in order at once. _columnEnd starts as the first column,
  // so a first drag from there sorts too.
  if (_columnBegin == previousEnd) model.SortLayer(_columnBegin);
  model.AddCardMoving(&object());
  _localScale = object().localScale();
  for (eng::SceneObject* card : model.GetCardMoving()) card->setLocalScale(_localScale * 1.1f);
}

void SPIDragDrop::OnDrag(const eng::PointerEvent& event) {
  if (!_dragging) return;
  object().setWorldPosition(engine().view().screenToWorld(event.position));
  _MoveFollow();
}

// Card 0 is the dragged card and is placed by OnDrag; the others are moved to their places below
// it. Each takes one frame time more than the one before, two for card 1 and four for card 3, so
// the run trails behind the pointer.
void SPIDragDrop::_MoveFollow() {
  const std::vector<eng::SceneObject*>& group = _SPIGamePlayManagerUI->Model().GetCardMoving();
  const Resolution resolution = _SPIGamePlayManagerUI->GetCurrentResolution();
  const float frameTime = engine().time().deltaTime();
  const eng::Vec2 lead = object().localPosition();
  for (std::size_t i = 1; i < group.size(); ++i) {
    // Only the position tween of the last frame is replaced; tweens of other properties keep
    // running.
    engine().tweens().stop(*group[i], eng::TweenProperty::Position, false);
    const float step = SPIConfig::SPIDistance::Card(resolution, true) * static_cast<float>(i) *
                       SPIConfig::SPIDistance::squareScaleCard(resolution);
    engine().tweens().move(*group[i], lead + eng::Vec2{0.0f, step}, frameTime * static_cast<float>(i + 1));
  }
}

// The run's own column is left out, so dropping it back there returns it unless another column is
// in reach. The distance must be below the radius: a nearest column 0.8 away is accepted in
// landscape (1.0) but not in portrait (0.5). With no target at all the distance stays at its
// maximum and the result is -1.
int SPIDragDrop::_GetParentNearest() const {
  const SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  const eng::Vec2 here = object().worldPosition();
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (int c = 0; c < kSPIColumnCount; ++c) {
    if (c == At(_columnBegin)) continue;
    const eng::SceneObject* target = ui._GetParent(ColumnAt(c));
    if (!target) continue;
    const float distance = eng::Vec2::distance(target->worldPosition(), here);
    if (distance < bestDistance) {
      best = c;
      bestDistance = distance;
    }
  }
  const float radius = ui.GetCurrentResolution() == Resolution::Landscape ? kDropRadiusLandscape : kDropRadiusPortrait;
  return bestDistance < radius ? best : -1;
}

void SPIDragDrop::OnEndDrag(const eng::PointerEvent&) {
  if (!_dragging) return;
  _dragging = false;
  SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  if (object().button()) object().button()->setEnabled(true);
  const int column = _GetParentNearest();
  bool ok = column >= 0;
  if (ok) {
    _columnEnd = ColumnAt(column);
    // An empty column takes any run, so the sequence test is only for columns with cards. Only the
    // nearest column is tested; a legal one farther off is not tried.
    ok = model.GetSizeCardPlay(_columnEnd) == 0 || model.CanMakeSequence(_columnEnd, model.GetCardMoving());
  }
  if (!ok) {
    PLAY::PlayEffect(Sound::CannotMove);
    object().setParent(_parent, true);
    model.EndCardMove(_parent);
    return;
  }
  _Move(false);
}

}  // namespace VOK::SPIDER
