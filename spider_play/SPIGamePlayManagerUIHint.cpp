/*
 * Lights a possible move as a hint and takes back the last step of play. A hint starts from a
 * press or the idle timer, searches the columns for a run that has somewhere to go, and lets a
 * hook put the move of a winning line in its place. _objectHinting holds the run now lit and
 * _lastHint the one before, which is how repeated hints walk round the columns. Undo takes records
 * off the model, has it move the cards back, and adds penalties, sounds and flights. Hint, its two
 * resets and Undo do nothing while _autoPlay is set.
 */
#include "engine/Engine.h"
#include "engine/routine/Wait.h"
#include "play/PlaySound.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGameLogic.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "spider_play/SPIScaleObject.h"
#include "engine/platform/SaveScope.h"

// The hint (on request and after 30 s without play) and the undo button.
namespace VOK::SPIDER {

// ---- hint

void SPIGamePlayManagerUI::_ShowHighlight(Object* obj, bool on, float scale) {
  if (!obj) return;
  for (std::size_t i = 0; i < 2 && i < obj->childCount(); ++i) obj->child(i)->setActive(on);
  // One step below the card's own draw order, so the first child shows behind the card and not
  // over its face.
  if (on && obj->childCount() > 0) obj->child(0)->setDrawOrder(obj->drawOrder() - 1);
  // A scale tween still running from an earlier highlight would fight the new scale, so it ends
  // first. Growing then takes 0.3 s, while switching off sets the scale at once.
  engine().tweens().stop(*obj, eng::TweenProperty::Scale, false);
  if (on) engine().tweens().scale(*obj, {scale, scale}, 0.3f);
  else obj->setLocalScale(scale);
}

// Clears the highlight and starts the 30 s wait again, so each call puts the next automatic hint
// off. After a win the old wait is stopped but no new one begins. The float argument is ignored.
void SPIGamePlayManagerUI::ResetHintUI(float) {
  if (_autoPlay) return;
  if (_hintStarted) {
    ResetHint();
    stopRoutine(_hintRoutine);
  }
  if (_hadWon) return;
  _hintStarted = true;
  _hintRoutine = startRoutine(_HintAfter(this, 30.0f));
}

eng::Routine SPIGamePlayManagerUI::_HintAfter(SPIGamePlayManagerUI* self, float timeWait) {
  co_await eng::waitSeconds(timeWait);
  // The handle is emptied first because Hint calls ResetHintUI, which stops _hintRoutine; with the
  // handle still set, this routine would stop itself while running.
  self->_hintRoutine = {};
  self->Hint(false);
}

void SPIGamePlayManagerUI::ResetHint() {
  if (_autoPlay) return;
  for (int o = 0; o < 2; ++o) {
    const Resolution resolution = o == 0 ? Resolution::Portrait : Resolution::Landscape;
    const float scale = SPIScaleObject::GetScale(resolution, SPINameUI::Deck1).x;
    for (Object* image : GetListDeck(resolution)) _ShowHighlight(image, false, scale);
  }
  for (Object* obj : _objectHinting) _ShowHighlight(obj, false, 1.0f);
  // Hint reads _lastHint right after this reset to see where to go on. A second reset with nothing
  // lit leaves it empty, so after a move in between the search starts at the first column again.
  _lastHint = _objectHinting;
  _objectHinting.clear();
}

void SPIGamePlayManagerUI::Hint(bool sound) {
  if (_autoPlay) return;
  if (sound) PLAY::PlayEffect(Sound::ButtonClick);
  ResetHintUI();
  _lastHintFromLine = false;
  SPIDataManager& data = SPIDataManager::Instance();
  SPIDeckManager& deck = SPIDeckManager::Instance();
  SPIGamePlayManager& model = *_model;
  const auto isFlip = [&model](SPICard card) { return model.IsFlip(card); };
  // Starts one column after the last hinted run. If that run lay in column 3, the search goes 4, 5
  // ... 9, 0 ... 3, so the same run comes up again only when no other column has a move.
  const int start = _lastHint.empty() || !model.IsCard(_lastHint.front()) ? 0 : At(model.GetColumn(_lastHint.front())) + 1;
  for (int i = 0; i < kSPIColumnCount; ++i) {
    const SPIColumn c = ColumnAt((start + i) % kSPIColumnCount);
    if (model.GetSizeCardPlay(c) == 0) continue;
    std::vector<Object*> run;
    for (const SPICard& card : deck.GetCardCanMove(c, isFlip))
      if (Object* obj = model.GetObject(card)) run.push_back(obj);
    if (run.empty()) continue;
    bool target = false;
    bool empty = false;
    // An empty column is noted but does not end the loop; either a column the run extends or an
    // empty one makes the run worth hinting.
    for (int k = 1; k < kSPIColumnCount && !target; ++k) {
      const SPIColumn e = ColumnAt((At(c) + k) % kSPIColumnCount);
      if (model.GetSizeCardPlay(e) == 0) empty = true;
      else target = model.CanMakeSequence(e, run);
    }
    if (!target && !empty) continue;
    // The column found is offered to the line hook first. Whichever of the two calls lights
    // something also charges the hint, so one press costs one penalty.
    if (!_HintFromLine(At(c))) _LightRun(run);
    UpdateScoreCount();
    return;
  }
  if (deck.GetSizeDeck() > 0) {
    // Here -1 stands for dealing a row, the choice left when no column has a move.
    if (!_HintFromLine(-1)) _LightStock();
  } else if (!model.HavePopupOpening && Hooks.ShowNewGame) {
    Hooks.ShowNewGame("NO MORE MOVE", deck.LibraryDeals(data.TypePlaying()) != nullptr);
  }
  UpdateScoreCount();
}

// Returns true only when it has lit something. On false nothing was lit or charged, and the caller
// shows its own choice.
bool SPIGamePlayManagerUI::_HintFromLine(int column) {
  const std::optional<SPILineMove> move = Hooks.HintFromLine ? Hooks.HintFromLine(column) : std::nullopt;
  if (!move) return false;
  if (move->Deal()) {
    _LightStock();
  } else {
    SPIDeckManager& deck = SPIDeckManager::Instance();
    SPIGamePlayManager& model = *_model;
    const auto isFlip = [&model](SPICard card) { return model.IsFlip(card); };
    const SPIColumn from = ColumnAt(static_cast<int>(move->from));
    std::vector<SPICard> cards;
    // A marked step lights just the top card, although more of the column may be movable;
    // otherwise the cards are worked out from the movable runs of both columns.
    if (move->oneCard) {
      if (const std::optional<SPICard> top = deck.GetLastCardPlay(from)) cards.push_back(*top);
    } else {
      cards = SPIGameLogic::GetLhsMergeRhs(deck.GetCardCanMove(from, isFlip),
                                           deck.GetCardCanMove(ColumnAt(static_cast<int>(move->to)), isFlip));
    }
    std::vector<Object*> run;
    for (const SPICard& card : cards)
      if (Object* obj = model.GetObject(card)) run.push_back(obj);
    if (run.empty()) return false;
    _LightRun(run);
  }
  _lastHintFromLine = true;
  return true;
}

void SPIGamePlayManagerUI::_LightRun(const std::vector<Object*>& run) {
  _lastHint = _objectHinting;
  _objectHinting = run;
  SPIDataManager::Instance().SubScore(SPITypeScore::Hint);
  PLAY::PlayEffect(Sound::Hint);
  for (Object* obj : run) _ShowHighlight(obj, true, 1.2f);
}

void SPIGamePlayManagerUI::_LightStock() {
  SPIDataManager::Instance().SubScore(SPITypeScore::Hint);
  PLAY::PlayEffect(Sound::Hint);
  // Counts the rows already dealt: 50 cards left give image 0, 10 left give image 4. An empty
  // stock gives 5, which the range check below is there to catch.
  const int index = 5 - SPIDeckManager::Instance().GetSizeDeck() / kSPIColumnCount;
  // Both orientations are lit, so the highlight is there whichever layout is on screen. Stock
  // images rest at their layout's Deck1 scale, hence the factor of 1.2 on that scale and not on 1.
  for (int o = 0; o < 2; ++o) {
    const Resolution resolution = o == 0 ? Resolution::Portrait : Resolution::Landscape;
    const std::vector<Object*>& images = GetListDeck(resolution);
    if (index >= 0 && index < static_cast<int>(images.size()))
      _ShowHighlight(images[static_cast<std::size_t>(index)], true, 1.2f * SPIScaleObject::GetScale(resolution, SPINameUI::Deck1).x);
  }
}

// ---- undo

void SPIGamePlayManagerUI::Undo() {
  if (_autoPlay) return;
  PLAY::PlayEffect(Sound::ButtonClick);
  SPIGamePlayManager& model = *_model;
  if (model.GetSizeUndo() == 0) return;
  const eng::SaveScope save;  // the step taken back, the count and the score: one commit
  SPIDataManager& data = SPIDataManager::Instance();
  data.IncreaseStepCount();
  UpdateStepCount();
  ResetHintUI();
  StopSortLayer();
  // Copied before the record is removed, since the rest of the method still needs it.
  const SPIUndo undo = model.GetLastUndo();
  model.RemoveLastStepUndo();
  data.SubScore(SPITypeScore::Undo);
  _UndoRecord(undo, true);
  // A move that finishes a run leaves two records, the move and the completion above it. Stopping
  // after the completion would put the finished run back in its column, so one press takes back
  // both.
  if (undo.AreaEnd() == SPIArea::Complete) {
    data.SubScore(SPITypeScore::PlayingToComplete);
    // A deal can complete runs in several columns: every completion on top of the record below
    // goes back the same way, then the record below goes back without a further penalty.
    while (model.GetSizeUndo() > 0 && model.GetLastUndo().AreaEnd() == SPIArea::Complete) {
      const SPIUndo more = model.GetLastUndo();
      model.RemoveLastStepUndo();
      _UndoRecord(more, true);
      data.SubScore(SPITypeScore::PlayingToComplete);
    }
    if (model.GetSizeUndo() > 0) {
      const SPIUndo below = model.GetLastUndo();
      model.RemoveLastStepUndo();
      if (below.DeckPress) {
        model.UndoPlayingToDeck(below);
        _SendRowHome(below, true);
      } else {
        model.UndoPlayingToPlaying(below);
      }
    }
  }
  UpdateUndoButton();
  SPIDeckManager& deck = SPIDeckManager::Instance();
  if (deck.GetSizeDeck() > 0) ShowStockImages(deck.GetSizeDeck(), true);
  UpdateScoreCount();
}

// Turns the record's card back when asked, then takes the record back.
void SPIGamePlayManagerUI::_UndoRecord(const SPIUndo& undo, bool turnBack) {
  SPIGamePlayManager& model = *_model;
  SPIDataManager& data = SPIDataManager::Instance();
  // True only for a card that was face down before the step and was turned up by it. It is turned
  // back before the run returns, so the model's later CardCanMove calls already run with the new
  // flag.
  if (turnBack && !undo.PreviousObjectFlip && undo.ObjectFlip) {
    data.SubScore(SPITypeScore::Flip);
    PLAY::PlayEffect(Sound::Flip);
    undo.ObjectFlip->setSprite(GetSpriteCardBack());
    if (const std::optional<SPICard> card = model.GetCard(undo.ObjectFlip)) {
      model.AddOrChangeCardFlip(*card, false);
      data.SetFlipGameSave(*card, false);
      model.CardCanMove(model.GetColumn(undo.ObjectFlip));
    }
  }
  if (undo.DeckPress) {
    model.UndoPlayingToDeck(undo);
    _SendRowHome(undo, false);
  } else if (undo.AreaEnd() == SPIArea::Playing) {
    model.UndoPlayingToPlaying(undo);
  } else {
    model.UndoCompleteToPlaying(undo);
  }
}

void SPIGamePlayManagerUI::_SendRowHome(const SPIUndo& undo, bool belowCompletion) {
  // The model has already put the row back, so the count includes it: undoing the first deal gives
  // 50 cards and image 0, the one the row came from.
  const int s = SPIDeckManager::Instance().GetSizeDeck();
  Object* image = GetTransformListDeck(5 - s / kSPIColumnCount);
  const std::string back = GetSpriteCardBack();
  for (int a = 0; a < static_cast<int>(undo.ListObject.size()); ++a) {
    Object* obj = undo.ListObject[undo.ListObject.size() - 1 - static_cast<std::size_t>(a)];
    // Cards leave in reverse order, 0.05 s apart. Each waits 0.3 s, flies for 0.3 s and is hidden
    // on landing; the tenth starts at 0.45 s and is gone at 1.05 s.
    const float d = 0.05f * static_cast<float>(a);
    if (SoundController* sounds = SoundController::Instance()) sounds->PlayEffectAfter(Sound::Deal, d + 0.3f);
    startRoutine(_FlipCardAfter(this, obj->ref(), d, 0.3f));
    SetSpriteAfter(obj, back, d + (belowCompletion ? 0.3f : 0.15f));
    MoveTo(obj, image ? image : &object(), {}, 500 + _model->GetPosition(obj), d + 0.3f, 0.3f);
    HideAfter(obj, d + 0.6f);
  }
}

}  // namespace VOK::SPIDER
