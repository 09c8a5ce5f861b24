/*
 * Decides which cards may go where by turning card objects into cards, joining them to the cards
 * already on the target pile and testing the joined list. Tableau lists must fall in rank and
 * foundation lists must rise, each test pairing a SOLLogic sequence check with a rank check from
 * here. Both rank checks refuse a list of fewer than two cards, so a lone card needs an answer of
 * its own.
 */
#include "solitaire_play/SOLGameLogic.h"

#include "solitaire/SOLCollection.h"
#include "solitaire/SOLLogic.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLGamePlayManager.h"

namespace VOK::SOLITAIRE {

bool SOLGameLogic::IsAce(const CORE::Card& card) { return card.RankIndex() == CORE::Rank::_Ace; }

bool SOLGameLogic::IsKing(const CORE::Card& card) { return card.RankIndex() == CORE::Rank::_King; }

bool SOLGameLogic::_IsRun(const std::vector<CORE::Card>& cards) {
  return SOLLogic::Instance().CheckSequenceRedAndBlack(SOLCollection(cards)) && IsIncrease(cards);
}

bool SOLGameLogic::IsStraight(const CORE::Card& card, SOLColumnStay newColumn) const {
  const std::optional<CORE::Card> top = SOLDeckManager::Instance().GetLastCardPlaying(newColumn);
  if (!top) return IsKing(card);
  return _IsRun({*top, card});
}

std::vector<CORE::Card> SOLGameLogic::_FaceUpCards(SOLColumnStay column) const {
  std::vector<CORE::Card> faceUp;
  for (const CORE::Card& card : SOLDeckManager::Instance().GetListCardPlaying(column))
    if (_SOLGamePlayManager.CardIsFlip(card)) faceUp.push_back(card);
  return faceUp;
}

bool SOLGameLogic::IsStraight(const std::optional<std::vector<CORE::Card>>& cards, SOLColumnStay newColumn) const {
  if (!cards || cards->empty()) return false;
  // On an empty column the front card alone decides; the order inside the run is not tested here.
  if (SOLDeckManager::Instance().ColumnIsNull(newColumn)) return IsKing(cards->front());
  std::vector<CORE::Card> run = _FaceUpCards(newColumn);
  run.insert(run.end(), cards->begin(), cards->end());
  return _IsRun(run);
}

// An empty list or an object without a card gives false. A lone card is accepted before _IsRun,
// which would refuse it.
bool SOLGameLogic::IsStraight(const std::vector<eng::SceneObject*>& objs) const {
  std::vector<CORE::Card> cards;
  for (const eng::SceneObject* obj : objs) {
    const std::optional<CORE::Card> card = _SOLGamePlayManager.CardOf(obj);
    if (!card) return false;
    cards.push_back(*card);
  }
  return cards.size() == 1 || _IsRun(cards);
}

bool SOLGameLogic::IsStrraightSameSuit(const eng::SceneObject* obj, SOLCompletePosition completePosition) const {
  const std::optional<CORE::Card> card = _SOLGamePlayManager.CardOf(obj);
  return card && IsStrraightSameSuit(*card, completePosition);
}

bool SOLGameLogic::IsStrraightSameSuit(const CORE::Card& card, SOLCompletePosition completePosition) const {
  // The card is appended to a local copy, so the board list stays as it was.
  std::vector<CORE::Card> cards = SOLDeckManager::Instance().GetListCardComplete(completePosition);
  cards.push_back(card);
  return SOLLogic::Instance().CheckSequenceSameSuit(SOLCollection(cards)) && IsDecrease(cards);
}

// Ranks must fall strictly from front to back: 9, 8, 7 passes and 9, 9 fails. A gap such as 9, 7
// passes here too.
bool SOLGameLogic::IsIncrease(const std::vector<CORE::Card>& collection) {
  if (collection.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < collection.size(); ++i)
    if (collection[i].RankValue() <= collection[i + 1].RankValue()) return false;
  return true;
}

// Ranks must rise strictly and all suits must match the first card's: 3, 4 of one suit passes, 4,
// 3 does not.
bool SOLGameLogic::IsDecrease(const std::vector<CORE::Card>& collection) {
  if (collection.size() < 2) return false;
  for (std::size_t i = 0; i + 1 < collection.size(); ++i) {
    if (collection[i].RankValue() >= collection[i + 1].RankValue()) return false;
    if (collection[i + 1].SuitIndex() != collection.front().SuitIndex()) return false;
  }
  return true;
}

std::optional<std::vector<CORE::Card>> SOLGameLogic::GetListCardFromObject(const eng::SceneObject* obj,
                                                                          SOLColumnStay columnStay) const {
  const std::optional<CORE::Card> card = _SOLGamePlayManager.CardOf(obj);
  if (!card) return std::nullopt;
  if (_SOLGamePlayManager.AreaOf(obj) != SOLArea::Playing) return std::vector<CORE::Card>{*card};
  std::vector<CORE::Card> cards;
  // The list is empty when obj is not in columnStay. Objects in a column list must have a
  // registered card, since it is read here without a test.
  for (eng::SceneObject* above : _SOLGamePlayManager.GetRunFrom(obj, columnStay))
    cards.push_back(*_SOLGamePlayManager.CardOf(above));
  return cards;
}

}  // namespace VOK::SOLITAIRE
