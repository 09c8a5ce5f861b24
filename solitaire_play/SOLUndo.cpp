/*
 * Builds an undo record in one of four forms, each filling just the members its kind of step needs
 * while the rest keep the header's defaults. The points and the previous card's flip state are set
 * afterwards.
 */
#include "solitaire_play/SOLUndo.h"

namespace VOK::SOLITAIRE {

// The object pointers stay null here; GetDeckPress tells such a record from a card move.
SOLUndo::SOLUndo(bool deckPress, int cardCount) : _PositionInDeck(cardCount), _IsDeckPress(deckPress) {}

SOLUndo::SOLUndo(eng::SceneObject* object, SOLArea areaStay, SOLColumnStay columnStay, eng::SceneObject* parentObject,
                 eng::SceneObject* previousObject)
    : _ParentOfObject(parentObject),
      _Object(object),
      _PreviousObject(previousObject),
      _AreaStay(areaStay),
      _ColumnStay(columnStay) {}

SOLUndo::SOLUndo(eng::SceneObject* object, SOLArea areaStay, SOLCompletePosition completePosition,
                 eng::SceneObject* parentObject)
    : _ParentOfObject(parentObject), _Object(object), _AreaStay(areaStay), _CompletePosition(completePosition) {}

// Only the type of the third argument separates this form from the foundation one.
SOLUndo::SOLUndo(eng::SceneObject* object, SOLArea areaStay, int positionInDeck, eng::SceneObject* parentObject)
    : _ParentOfObject(parentObject), _Object(object), _AreaStay(areaStay), _PositionInDeck(positionInDeck) {}

}  // namespace VOK::SOLITAIRE
