/*
 * Prices a move by the areas it joins, times a level count read from the object tree, and adds a
 * bonus when it uncovers a face-down column card. The deck-pass amount is worked out separately
 * from the saved data.
 */
#include "solitaire_play/SOLScore.h"

#include "engine/scene/SceneObject.h"
#include "solitaire_play/SOLDataManager.h"

namespace VOK::SOLITAIRE {

int SOLScore::_LevelCount(const eng::SceneObject* objectPicking) {
  int level = 1;
  for (const eng::SceneObject* e = objectPicking; e && e->childCount() > 1; e = e->child(1)) ++level;
  return level;
}

int SOLScore::GetScore(const eng::SceneObject* objectPicking, SOLArea begin, SOLArea end, bool ParentIsFlip,
                       bool ParentInPlaying, bool IsLastOject, bool IsKing) {
  const int level = _LevelCount(objectPicking);
  int points = 0;
  if (begin == SOLArea::Playing && end == SOLArea::Playing) {
    // For the bottom card of a column this comes down to IsKing, for other cards to ParentIsFlip.
    // A scoring move at level 2 earns 6.
    const bool noPoints = (ParentIsFlip || IsLastOject) && !(IsLastOject && !IsKing);
    points = noPoints ? 0 : 3 * level;
  } else if (begin == SOLArea::Playing && end == SOLArea::Complete) {
    points = 10 * level;
  } else if (begin == SOLArea::Deck && end == SOLArea::Playing) {
    points = 5 * level;
  } else if (begin == SOLArea::Deck && end == SOLArea::Complete) {
    points = 10 * level + 5;
  } else if (begin == SOLArea::Complete && end == SOLArea::Playing) {
    points = -15 * level;
  }
  // The bonus comes on top of either kind of move out of a column: at level 2, 6 + 5 = 11 to
  // another column, 20 + 5 = 25 to a foundation.
  if (ParentInPlaying && !ParentIsFlip && !IsLastOject) points += 5;
  return points;
}

int SOLScore::GetScoreDeckPass() {
  SOLDataManager& data = SOLDataManager::Instance();
  const int passes = data.GetDeckPass();
  return data.RulesPlaying() == SOLRules::OneCard ? passes * 100 : passes * 20 / 4;
}

}  // namespace VOK::SOLITAIRE
