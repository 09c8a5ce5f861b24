#pragma once
#include <functional>
#include <utility>

#include "engine/input/DragHandler.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "solitaire_play/SOLArea.h"
#include "solitaire_play/SOLColumnStay.h"
#include "solitaire_play/SOLCompletePosition.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// Turns touches on one card object into moves: a drag dropped on a column or a foundation, or a
// tap that sends the card to the first legal place. A move is applied to the object lists, the
// board lists and the saved game together, recorded for undo, scored and sounded. One more
// instance, held by the play controller, carries the moves of the solution replay (ChangeArea).
class SOLDragDropCard : public eng::ClonableComponent<SOLDragDropCard>, public eng::DragHandler {
 public:
  static constexpr float _epsilonPixelSquare = 150.0f;
  static constexpr float kDropRadius = 1.0f;

  void Setup(SOLGamePlayManager* manager) { _SOLGamePlayManager = manager; }

  void onBeginDrag(const eng::PointerEvent& event) override { OnBeginDrag(event); }
  void onDrag(const eng::PointerEvent& event) override { OnDrag(event); }
  void onEndDrag(const eng::PointerEvent& event) override { OnEndDrag(event); }
  void OnBeginDrag(const eng::PointerEvent& event);
  void OnDrag(const eng::PointerEvent& event);
  void OnEndDrag(const eng::PointerEvent& event);
  void CardClick() { CardClick(&object()); }
  void CardClick(eng::SceneObject* obj);
  void ChangeArea(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin, SOLArea end, bool endDrag = false);

  bool _ChangeAreaPlayingToPlaying(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin, SOLArea end);
  bool _ChangeAreaPlayingToComplete(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin, SOLArea end);
  bool _ChangeAreaDeckToPlaying(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin, SOLArea end);
  bool _ChangeAreaDeckToComplete(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin, SOLArea end);
  bool _ChangeAreaCompleteToPlaying(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin, SOLArea end);
  bool _ChangeAreaCompleteToComplete(eng::SceneObject* obj, eng::SceneObject* parent, SOLArea begin, SOLArea end);

  eng::SceneObject* GetParentEndDrag();
  eng::SceneObject* GetParentCompleteWhenEndDrag();
  eng::SceneObject* GetParentPlayingWhenEndDrag();
  void _MoveFollow();
  static float PytagoSquare(eng::Vec2 v) { return v.x * v.x + v.y * v.y; }

  void SetAreaStayAtEnd(SOLArea area) { _AreaCardStayOnEnd = area; }
  void SetCompleteOnBegin(SOLCompletePosition p) { _ColumnCompleteOnBegin = p; }
  void SetCompleteOnEnd(SOLCompletePosition p) { _ColumnCompleteOnEnd = p; }
  void SetColumnOnBegin(SOLColumnStay c) { _ColumnStayOnBegin = c; }
  void SetColumnOnEnd(SOLColumnStay c) { _ColumnStayOnEnd = c; }
  // Records where obj starts (parent, card below, place and draw order), as a drag or tap does;
  // the replay calls it before ChangeArea so that a refused move leaves the cards where they lay.
  void RecordStart(eng::SceneObject* obj);
  bool IsDragging() const { return _isDragging; }
  // Ends a drag under way (the screen turned, the app was interrupted): the lifted cards go back
  // where they lay, in the board shown now.
  void PutBack();

 protected:
  void awake() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;

 private:
  SOLGamePlayManager& _Manager() const { return *_SOLGamePlayManager; }
  eng::SceneObject* _Card() { return &object(); }
  void _RecordSource(eng::SceneObject* obj);
  void _ResetHintAndPanel();
  bool _TapToComplete(const eng::SceneObject* obj);
  bool _TapToPlaying(const eng::SceneObject* obj, bool skipOwnColumn);
  bool _FitsComplete(const eng::SceneObject* obj, SOLCompletePosition slot) const;
  bool _FitsColumn(const eng::SceneObject* obj, SOLColumnStay column) const;
  void _BackSingle(eng::SceneObject* obj, float time);
  void _BackGroup(eng::SceneObject* obj);
  void _RecordUndo(eng::SceneObject* obj, SOLArea begin, SOLArea end, bool inPlaying, bool lastOfColumn, bool isKing);
  void _PutBackAfterInterrupt();
  std::pair<int, float> _Nearest(int count, const std::function<eng::SceneObject*(int)>& target) const;
  void _Reveal(SOLColumnStay column);

  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
  SOLArea _AreaCardStayOnBegin = SOLArea::Deck;
  SOLArea _AreaCardStayOnEnd = SOLArea::Deck;
  SOLColumnStay _ColumnStayOnBegin = SOLColumnStay::One;
  SOLColumnStay _ColumnStayOnEnd = SOLColumnStay::One;
  SOLCompletePosition _ColumnCompleteOnBegin = SOLCompletePosition::Spade;
  SOLCompletePosition _ColumnCompleteOnEnd = SOLCompletePosition::Spade;
  eng::SceneObject* _ParentOfCard = nullptr;
  eng::SceneObject* _PreviousObject = nullptr;
  bool _ParentIsFlip = false;
  eng::Vec2 _DefaultPosition;
  int _LayerDefault = 0;
  bool _isDragging = false;
  eng::Vec2 _deltaValue;
};

}  // namespace VOK::SOLITAIRE
