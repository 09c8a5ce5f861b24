/*
 * Builds the messages that tell where a board and its saved game disagree, with an empty string
 * for agreement.
 */
#include "play/BoardCheckText.h"

namespace VOK::PLAY {

std::string BoardCheckText::Text(const std::vector<int>& indices) {
  std::string text = "[";
  // The comma goes before each number but the first, so an empty list gives "[]".
  for (std::size_t i = 0; i < indices.size(); ++i) text += (i ? "," : "") + std::to_string(indices[i]);
  return text + "]";
}

std::string BoardCheckText::Compare(const std::string& place, const std::vector<int>& lists,
                                    const std::vector<int>& save) {
  // Order counts too: [1,2] and [2,1] disagree.
  if (lists == save) return "";
  return place + ": the board lists hold " + Text(lists) + ", the saved game " + Text(save);
}

std::string BoardCheckText::Stored(bool parsed, const std::string& error, bool same, const std::string& storedText,
                                   const std::string& memoryText) {
  // Tested first, so same has no say when the stored text could not be parsed.
  if (!parsed) return "the stored saved game cannot be read: " + error;
  if (same) return "";
  return "the stored saved game " + storedText + " is not the record in memory " + memoryText;
}

}  // namespace VOK::PLAY
