#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solitaire_play/SOLColumnStay.h"
#include "solitaire_play/SOLCompletePosition.h"

namespace VOK::SOLITAIRE {

// The Klondike game in progress as it is stored: where every card lies (by card index), which
// cards are face up, the draw rule, moves, seconds played, score and passes through the deck.
// The field names are the member names of the stored JSON, which lists them in this order.
struct GameSave {
  struct ListIndex {
    std::vector<int> lIndex;
    bool operator==(const ListIndex&) const = default;
  };

  std::array<ListIndex, kColumnCount> CardPlaying;
  std::vector<int> CardInDeck;
  std::array<ListIndex, kCompleteCount> CardComplete;
  std::int32_t RulesPlaying = 0;
  std::array<bool, 52> CardFlip{};
  std::int32_t Step = 0;
  std::uint64_t TimePlay = 0;
  std::int32_t Score = 0;
  std::int32_t DeckPass = 0;

  bool operator==(const GameSave&) const = default;

  // Compact JSON, members in field order.
  std::string ToJson() const;
  // The record of a stored text; nullopt, with the reason in error, when the text is not JSON or
  // a member is missing, of the wrong type or size, or holds a card index outside 0..51.
  static std::optional<GameSave> FromJson(const std::string& text, std::string& error);

  // Empty when the columns, the deck area and the foundations hold the 52 cards once each;
  // otherwise what is wrong.
  std::string CheckFullDeck() const;
  bool HoldsCards() const;
};

}  // namespace VOK::SOLITAIRE
