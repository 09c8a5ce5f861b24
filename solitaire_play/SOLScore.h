#pragma once
#include "solitaire_play/SOLArea.h"

namespace eng {
class SceneObject;
}

namespace VOK::SOLITAIRE {

// The points of the Klondike screen's moves and the end-of-game deck-pass penalty.
class SOLScore {
 public:
  // objectPicking: the picked card object; ParentIsFlip: the card under it was face up;
  // ParentInPlaying: it lay in a column; IsLastOject: it was the bottom card of its column.
  static int GetScore(const eng::SceneObject* objectPicking, SOLArea begin, SOLArea end, bool ParentIsFlip,
                      bool ParentInPlaying, bool IsLastOject = false, bool IsKing = false);
  // Passes x 100 under draw one, passes x 5 under draw three (of the rule in play).
  static int GetScoreDeckPass();

 private:
  // 1 for the object, plus one per step down through second children while an element has more
  // than one child: 2 for every card object.
  static int _LevelCount(const eng::SceneObject* objectPicking);
};

}  // namespace VOK::SOLITAIRE
