#pragma once
#include <string>
#include <vector>

namespace VOK::PLAY {

// The pieces of a board check shared by the game screens: one place of the board compared in
// the board lists and in the saved game, with a readable account of a disagreement.
class BoardCheckText {
 public:
  template <class CardList>
  static std::vector<int> Indices(const CardList& cards) {
    std::vector<int> indices;
    indices.reserve(cards.size());
    for (const auto& card : cards) indices.push_back(card.Index());
    return indices;
  }
  // "[1,2,3]".
  static std::string Text(const std::vector<int>& indices);
  // Empty when both lists agree; otherwise "<place>: the board lists hold [..], the saved game [..]".
  static std::string Compare(const std::string& place, const std::vector<int>& lists, const std::vector<int>& save);
  // Empty when the two stored texts are the same record (the caller parses and compares).
  static std::string Stored(bool parsed, const std::string& error, bool same, const std::string& storedText,
                            const std::string& memoryText);
};

}  // namespace VOK::PLAY
