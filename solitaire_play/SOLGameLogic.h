#pragma once
#include <optional>
#include <vector>

#include "core/Card.h"
#include "solitaire_play/SOLColumnStay.h"
#include "solitaire_play/SOLCompletePosition.h"

namespace eng {
class SceneObject;
}

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// The screen-side move tests: on the board lists of SOLDeckManager, the face-up flags of the
// play controller and the sequence checks of SOLLogic.
class SOLGameLogic {
 public:
  explicit SOLGameLogic(SOLGamePlayManager& manager) : _SOLGamePlayManager(manager) {}

  static bool IsAce(const CORE::Card& card);
  static bool IsKing(const CORE::Card& card);
  // One card onto a column: a King onto an empty column, or the next card of the column's run.
  bool IsStraight(const CORE::Card& card, SOLColumnStay newColumn) const;
  // A run onto a column: the column's face-up cards followed by the run form one run.
  bool IsStraight(const std::optional<std::vector<CORE::Card>>& cards, SOLColumnStay newColumn) const;
  // The objects' cards, in order, are one card or one run.
  bool IsStraight(const std::vector<eng::SceneObject*>& objs) const;
  // obj's card goes on the foundation (false for an empty foundation).
  bool IsStrraightSameSuit(const eng::SceneObject* obj, SOLCompletePosition completePosition) const;
  bool IsStrraightSameSuit(const CORE::Card& card, SOLCompletePosition completePosition) const;
  static bool IsIncrease(const std::vector<CORE::Card>& collection);
  static bool IsDecrease(const std::vector<CORE::Card>& collection);
  // A tableau card with the cards above it, any other card alone; none when obj is no card.
  std::optional<std::vector<CORE::Card>> GetListCardFromObject(const eng::SceneObject* obj,
                                                              SOLColumnStay columnStay) const;

 private:
  static bool _IsRun(const std::vector<CORE::Card>& cards);
  std::vector<CORE::Card> _FaceUpCards(SOLColumnStay column) const;

  SOLGamePlayManager& _SOLGamePlayManager;
};

}  // namespace VOK::SOLITAIRE
