#pragma once
#include "solitaire_play/SOLArea.h"
#include "solitaire_play/SOLColumnStay.h"
#include "solitaire_play/SOLCompletePosition.h"

namespace eng {
class SceneObject;
}

namespace VOK::SOLITAIRE {

// One step that can be taken back: a stock press, or a card (with the run it carried) that left
// a column, a foundation or the talon, with the points the move earned.
class SOLUndo {
 public:
  // A stock press; cardCount is the number of turned cards before it.
  SOLUndo(bool deckPress, int cardCount);
  // A move from a column; previousObject is the card under the picked card, or the placeholder.
  SOLUndo(eng::SceneObject* object, SOLArea areaStay, SOLColumnStay columnStay, eng::SceneObject* parentObject,
          eng::SceneObject* previousObject);
  // A move from a foundation.
  SOLUndo(eng::SceneObject* object, SOLArea areaStay, SOLCompletePosition completePosition,
          eng::SceneObject* parentObject);
  // A move from the talon; positionInDeck is the card's index in the stock list before the move.
  SOLUndo(eng::SceneObject* object, SOLArea areaStay, int positionInDeck, eng::SceneObject* parentObject);

  bool GetDeckPress() const { return _IsDeckPress; }
  bool GetPreviousIsFlip() const { return _PreviousIsFlip; }
  void SetPreviousIsFlip(bool value) { _PreviousIsFlip = value; }
  int GetScore() const { return _Score; }
  void SetScore(int score) { _Score = score; }
  eng::SceneObject* GetParent() const { return _ParentOfObject; }
  eng::SceneObject* GetObject() const { return _Object; }
  eng::SceneObject* GetPreviousObject() const { return _PreviousObject; }
  SOLArea GetArea() const { return _AreaStay; }
  int GetPositionDeck() const { return _PositionInDeck; }
  SOLColumnStay GetColumnStay() const { return _ColumnStay; }
  SOLCompletePosition GetCompletePosition() const { return _CompletePosition; }

 private:
  eng::SceneObject* _ParentOfObject = nullptr;
  eng::SceneObject* _Object = nullptr;
  eng::SceneObject* _PreviousObject = nullptr;
  SOLArea _AreaStay = SOLArea::Deck;
  SOLColumnStay _ColumnStay = SOLColumnStay::One;
  SOLCompletePosition _CompletePosition = SOLCompletePosition::Spade;
  int _PositionInDeck = 0;
  bool _PreviousIsFlip = false;
  bool _IsDeckPress = false;
  int _Score = 0;
};

}  // namespace VOK::SOLITAIRE
