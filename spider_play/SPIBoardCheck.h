#pragma once
#include <string>

namespace VOK::SPIDER {

class SPIDeckManager;
class SPIDataManager;
class SPIGamePlayManager;

// The agreement of the three records of a Spider game: the screen's card objects, the board
// lists and the saved game (in memory and as stored).
class SPIBoardCheck {
 public:
  // Empty when the stock, every column and the completed runs hold the same cards in the same
  // order in the board lists and the saved game, the column cards' faces agree, and the lists hold
  // the 104 cards of the suit count once each; otherwise the first disagreement.
  static std::string Check(const SPIDeckManager& deck, const SPIDataManager& data);
  // Empty when every column object shows the card of the board lists at its place, with its
  // column, position and the saved game's face, and the stock and completed objects are those of
  // the lists' cards.
  static std::string CheckObjects(const SPIGamePlayManager& model, const SPIDeckManager& deck, const SPIDataManager& data);
  // Empty when the stored text is the record in memory.
  static std::string CheckStored(const SPIDataManager& data, const std::string& storedText);
};

}  // namespace VOK::SPIDER
