#pragma once
#include <string>

namespace VOK::SOLITAIRE {
class SOLDataManager;
class SOLDeckManager;
class SOLGamePlayManager;
}

namespace VOK::SOLITAIRE::test {

// The agreement of the three records of the Klondike screen: the play controller's object lists
// and dictionaries, the board lists and the saved game (in memory and as stored).
class SOLRecordCheck {
 public:
  // Empty when they agree; otherwise the first disagreement found.
  static std::string Check(const SOLGamePlayManager& manager, const SOLDeckManager& deck, const SOLDataManager& data,
                           const std::string& storedSave);

 private:
  static std::string CheckColumns(const SOLGamePlayManager& manager, const SOLDeckManager& deck,
                                  const SOLDataManager& data);
  static std::string CheckFoundations(const SOLGamePlayManager& manager, const SOLDeckManager& deck,
                                      const SOLDataManager& data);
  static std::string CheckDeck(const SOLGamePlayManager& manager, const SOLDeckManager& deck);
};

}  // namespace VOK::SOLITAIRE::test
