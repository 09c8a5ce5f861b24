/*
 * Compares the records of one game pairwise and describes the first difference as text, with an
 * empty string meaning agreement. Check sets the board lists against the saved game, CheckObjects
 * sets the screen objects against the lists and the saved faces, and CheckStored sets the stored
 * text against the record in memory. All three only read, and the board lists serve as the common
 * reference between screen and save.
 */
#include "spider_play/SPIBoardCheck.h"

#include <algorithm>

#include "play/BoardCheckText.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGamePlayManager.h"

namespace VOK::SPIDER {

using PLAY::BoardCheckText;

std::string SPIBoardCheck::Check(const SPIDeckManager& deck, const SPIDataManager& data) {
  const SPIGameSave& save = data.GetGameSaveRecord();
  std::string problem = BoardCheckText::Compare("stock", BoardCheckText::Indices(deck.GetAllCardDeck()), save.indexCardInDeck);
  if (problem.empty())
    problem = BoardCheckText::Compare("completed runs", BoardCheckText::Indices(deck.GetCardComplete()), save.indexCardInComplete);
  // The loop condition also stops at the first problem, so a later column cannot overwrite the
  // message.
  for (int c = 0; c < kSPIColumnCount && problem.empty(); ++c)
    problem = BoardCheckText::Compare("column " + ColumnName(ColumnAt(c)), BoardCheckText::Indices(deck.GetCardPlay(ColumnAt(c))),
                                      save.indexCardInPlaying[static_cast<std::size_t>(c)].lIndex);
  if (!problem.empty()) return problem;
  // Only the saved game is tested for a full deck. The lists have just been found equal to it, so
  // the result holds for them too; this is why it comes last.
  const std::string deckProblem = save.CheckFullDeck(data.TypePlaying());
  return deckProblem.empty() ? "" : "the board " + deckProblem;
}

std::string SPIBoardCheck::CheckObjects(const SPIGamePlayManager& model, const SPIDeckManager& deck,
                                        const SPIDataManager& data) {
  for (int c = 0; c < kSPIColumnCount; ++c) {
    const SPIColumn column = ColumnAt(c);
    const auto& objects = model.Column(column);
    const auto& cards = deck.GetCardPlay(column);
    // Equal sizes are established first, because the loop below uses one position for both lists.
    if (objects.size() != cards.size())
      return "column " + ColumnName(column) + ": " + std::to_string(objects.size()) + " objects for " +
             std::to_string(cards.size()) + " cards";
    for (std::size_t p = 0; p < objects.size(); ++p) {
      const std::optional<SPICard> card = model.GetCard(objects[p]);
      // An object without a card is reported like one with the wrong card; the test for a value
      // must precede the access.
      if (!card || card->Index() != cards[p].Index())
        return "column " + ColumnName(column) + " position " + std::to_string(p) + ": the object shows another card";
      // The object's own idea of its place is checked against the place where it was found, so a
      // move that updated only one of the two shows up here.
      if (model.GetColumn(objects[p]) != column || model.GetPosition(objects[p]) != static_cast<int>(p))
        return "column " + ColumnName(column) + " position " + std::to_string(p) + ": the object's column or position is wrong";
      if (model.IsFlip(*card) != data.GetFlipGameSave(*card))
        return "column " + ColumnName(column) + " position " + std::to_string(p) + ": the object is face " +
               (model.IsFlip(*card) ? "up" : "down") + ", the saved game says otherwise";
      if (model.GetArea(objects[p]) != SPIArea::Playing)
        return "column " + ColumnName(column) + " position " + std::to_string(p) + ": the object is not in the playing area";
    }
  }
  // Equal counts plus a completed object for every listed card rule out leftovers. The order of
  // the completed objects is not compared.
  if (model.GetCardCompleteObjects().size() != deck.GetCardComplete().size())
    return "completed runs: " + std::to_string(model.GetCardCompleteObjects().size()) + " objects for " +
           std::to_string(deck.GetCardComplete().size()) + " cards";
  for (const SPICard& card : deck.GetCardComplete())
    if (!model.IsCompleteContain(model.GetObject(card))) return "completed card " + std::to_string(card.Index()) + " has no completed object";
  std::size_t inStock = 0;
  for (const SPICard& card : deck.GetAllCardDeck()) {
    const auto* obj = model.GetObject(card);
    if (!obj || model.GetArea(obj) != SPIArea::Deck) return "stock card " + std::to_string(card.Index()) + " has no stock object";
    ++inStock;
  }
  // The loop proves that each stock card has a stock object, and this count proves there are no
  // others: 50 cards found beside 51 objects would be reported.
  if (inStock != model.GetCardDeckObjects().size()) return "the stock objects are not the stock cards";
  return "";
}

std::string SPIBoardCheck::CheckStored(const SPIDataManager& data, const std::string& storedText) {
  std::string error;
  // The text is parsed and compared as a record, so a difference in layout alone is no
  // disagreement. If parsing fails, the comparison is skipped and the error text is passed on.
  const std::optional<SPIGameSave> stored = SPIGameSave::FromJson(storedText, error);
  return BoardCheckText::Stored(stored.has_value(), error, stored && *stored == data.GetGameSaveRecord(), storedText,
                                data.GetGameSaveRecord().ToJson());
}

}  // namespace VOK::SPIDER
