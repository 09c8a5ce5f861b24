/*
 * Compares the objects on the Klondike screen with the board lists and the saved data and
 * describes the first difference in words. Each area is first matched card by card through one
 * shared helper, and then its own rules are tested, such as area, index, facing and parent. An
 * empty string means agreement, so the checks can be chained and the first text that is not empty
 * is the answer.
 */
#include "tests/solitaire_screen/SOLRecordCheck.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "solitaire_play/SOLBoardCheck.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLGamePlayManager.h"

namespace VOK::SOLITAIRE::test {
namespace {

using Objects = std::vector<eng::SceneObject*>;

// Matches objects and cards position by position and in both directions: the object must name the
// card, and the card's index must lead back to the same object. The second half catches two
// objects that claim one card.
std::string Cards(const SOLGamePlayManager& manager, const Objects& objects, const std::vector<CORE::Card>& cards,
                  const std::string& place) {
  // Tested first, so the loop below can use one index for both lists.
  if (objects.size() != cards.size())
    return place + ": " + std::to_string(objects.size()) + " card objects for " + std::to_string(cards.size()) + " cards";
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const std::optional<CORE::Card> card = manager.CardOf(objects[i]);
    // An object without a card gives an empty optional, which equals no card and is therefore
    // reported here.
    if (card != cards[i]) return place + " position " + std::to_string(i) + ": the object is not " + cards[i].Name();
    const auto back = manager.DictCardToObject.find(cards[i].Index());
    if (back == manager.DictCardToObject.end() || back->second != objects[i])
      return place + ": " + cards[i].Name() + " does not lead back to its object";
  }
  return "";
}

}  // namespace

std::string SOLRecordCheck::CheckColumns(const SOLGamePlayManager& manager, const SOLDeckManager& deck,
                                         const SOLDataManager& data) {
  for (int c = 0; c < kColumnCount; ++c) {
    const auto column = static_cast<SOLColumnStay>(c);
    const Objects& objects = manager.CardStay[static_cast<std::size_t>(c)];
    const std::string place = "column " + std::string(ColumnName(column));
    // Must come before the loop: it proves that each object has a card, which the loop relies on
    // when it dereferences CardOf.
    if (std::string problem = Cards(manager, objects, deck.GetListCardPlaying(column), place); !problem.empty())
      return problem;
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const eng::SceneObject* obj = objects[i];
      const CORE::Card card = *manager.CardOf(obj);
      if (manager.AreaOf(obj) != SOLArea::Playing) return place + ": " + card.Name() + " is not in the tableau area";
      if (manager.DictObjectInPlaying.at(obj) != column) return place + ": " + card.Name() + " names another column";
      // The stored index is the place in the column counted from 0, so the third card must carry
      // 2.
      if (manager.DictObjectIndex.at(obj) != static_cast<int>(i)) return place + ": " + card.Name() + " has a wrong index";
      // The controller and the saved data each keep the facing of a card; either may be up or
      // down, but they have to agree.
      if (manager.CardIsFlip(card) != data.GetCardFlip(card))
        return place + ": " + card.Name() + " is face up in one record only";
      // A card on its way may hang under another parent, so this rule applies only to cards at
      // rest.
      if (!manager.IsMoving(obj) && obj->parent() != manager.GetParentCardStay(column))
        return place + ": " + card.Name() + " is not under the column's placeholder";
    }
  }
  return "";
}

std::string SOLRecordCheck::CheckFoundations(const SOLGamePlayManager& manager, const SOLDeckManager& deck,
                                             const SOLDataManager& data) {
  for (int p = 0; p < kCompleteCount; ++p) {
    const auto slot = static_cast<SOLCompletePosition>(p);
    const Objects& objects = manager.CardComplete[static_cast<std::size_t>(p)];
    const std::string place = "foundation " + std::to_string(p);
    if (std::string problem = Cards(manager, objects, deck.GetListCardComplete(slot), place); !problem.empty())
      return problem;
    for (const eng::SceneObject* obj : objects) {
      const CORE::Card card = *manager.CardOf(obj);
      // The area is tested first, so the foundation is looked up only for an object that counts as
      // lying on one.
      if (manager.AreaOf(obj) != SOLArea::Complete || manager.DictObjectInComplete.at(obj) != slot)
        return place + ": " + card.Name() + " is not registered on it";
      // A card that leaves the tableau must lose its column entry; an old one would place it in
      // two areas at once.
      if (manager.DictObjectInPlaying.count(obj)) return place + ": " + card.Name() + " still names a column";
      if (!manager.CardIsFlip(card) || !data.GetCardFlip(card)) return place + ": " + card.Name() + " is not face up";
    }
  }
  return "";
}

// Besides the deck area itself, this counts the objects of the whole screen: with 52 in the
// dictionary, none is missing and none is left over from an earlier deal.
std::string SOLRecordCheck::CheckDeck(const SOLGamePlayManager& manager, const SOLDeckManager& deck) {
  if (std::string problem = Cards(manager, manager.CardInDeck, deck.GetListCardInDeck(), "deck area"); !problem.empty())
    return problem;
  for (const eng::SceneObject* obj : manager.CardInDeck)
    if (manager.AreaOf(obj) != SOLArea::Deck) return "deck area: " + manager.CardOf(obj)->Name() + " names another area";
  if (manager.DictObjectToCard.size() != 52) return std::to_string(manager.DictObjectToCard.size()) + " card objects";
  return "";
}

std::string SOLRecordCheck::Check(const SOLGamePlayManager& manager, const SOLDeckManager& deck,
                                  const SOLDataManager& data, const std::string& storedSave) {
  // The five checks all run while this list is built, even if the first finds a problem; the loop
  // then picks the earliest text. The order sets which difference is reported, with the board's
  // own checks ahead of those on objects.
  for (const std::string& problem : {SOLBoardCheck::Check(deck, data), SOLBoardCheck::CheckStored(data, storedSave),
                                     CheckColumns(manager, deck, data), CheckFoundations(manager, deck, data),
                                     CheckDeck(manager, deck)})
    if (!problem.empty()) return problem;
  return "";
}

}  // namespace VOK::SOLITAIRE::test
