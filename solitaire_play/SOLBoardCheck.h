#pragma once
#include <string>

namespace VOK::SOLITAIRE {

class SOLDeckManager;
class SOLDataManager;

// The agreement of the Klondike board lists with the saved game in memory and, after a write,
// with the stored text.
class SOLBoardCheck {
 public:
  // Empty when every column, foundation and the deck area hold the same cards in the same order
  // in the board lists and the saved game, and the lists hold the 52 cards once each; otherwise
  // the first disagreement found.
  static std::string Check(const SOLDeckManager& deck, const SOLDataManager& data);
  // Empty when the stored saved game is the record in memory; otherwise what differs.
  static std::string CheckStored(const SOLDataManager& data, const std::string& storedText);
};

}  // namespace VOK::SOLITAIRE
