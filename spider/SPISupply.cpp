/*
 * Translates positions in a suit count's 104-card supply into card indices, one at a time or for a
 * whole comma-separated deal. Each suit in play gets an equal share of the positions, taken from
 * the start of its own block of indices.
 */
#include "spider/SPISupply.h"

#include <charconv>

#include "solitaire/SOLUtils.h"

namespace VOK::SPIDER {
namespace {

constexpr int kSuitBlock = 104;

int SuitsOf(SPIType type) {
  switch (type) {
    case SPIType::SPITwoSuit: return 2;
    case SPIType::SPIFourSuit: return 4;
    case SPIType::SPIOneSuit:
    default: return 1;
  }
}

// Two suits take spades and hearts (blocks 0 and 3); four suits take every block.
int SuitBlockOf(SPIType type, int part) {
  return type == SPIType::SPITwoSuit ? 3 * part : part;
}

}  // namespace

int SPISupply::CardAt(SPIType type, int position) {
  if (position < 0 || position >= kCardCount) return -1;
  // Two suits, position 60: 52 cards per suit, part 1, block 3, so 3 * 104 + 8 = 320. Four suits,
  // same position: 26 per suit, part 2, so 2 * 104 + 8 = 216.
  const int perSuit = kCardCount / SuitsOf(type);
  return SuitBlockOf(type, position / perSuit) * kSuitBlock + position % perSuit;
}

std::optional<std::string> SPISupply::DealFromPositions(SPIType type, std::string_view positions) {
  // With one suit each position is its own card index, so the text is not parsed here.
  if (type == SPIType::SPIOneSuit) return std::string(positions);
  std::string out;
  // An index has at most one digit more than its position (26 becomes 104 with four suits), hence
  // one spare character per card.
  out.reserve(positions.size() + kCardCount);
  char digits[12];
  for (const std::string_view part : SOLITAIRE::SOLUtils::SplitComma(positions, kCardCount)) {
    const std::optional<int> position = SOLITAIRE::SOLUtils::ParseInt(part);
    const int card = position ? CardAt(type, *position) : -1;
    if (card < 0) return std::nullopt;
    if (!out.empty()) out += ',';
    out.append(digits, std::to_chars(digits, digits + sizeof digits, card).ptr);
  }
  return out;
}

}  // namespace VOK::SPIDER
