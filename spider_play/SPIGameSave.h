#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "spider/SPIType.h"
#include "spider_play/SPIColumn.h"

namespace VOK::SPIDER {

// The Spider game in progress as it is stored: the stock, the completed runs and the ten columns
// by card index, which of the 416 card indices lie face up, moves, seconds played and a score
// member that stays 0. The field names are the member names of the stored JSON, in this order.
struct SPIGameSave {
  struct ListIndex {
    std::vector<int> lIndex;
    bool operator==(const ListIndex&) const = default;
  };

  std::vector<int> indexCardInDeck;
  std::vector<int> indexCardInComplete;
  std::array<ListIndex, kSPIColumnCount> indexCardInPlaying;
  std::array<bool, 416> flipCard{};
  std::int32_t step = 0;
  std::uint64_t time = 0;
  std::int32_t score = 0;

  bool operator==(const SPIGameSave&) const = default;

  // Compact JSON, members in field order.
  std::string ToJson() const;
  // The record of a stored text; nullopt, with the reason in error, when the text is not JSON or a
  // member is missing, of the wrong type or size, or holds a card index outside 0..415.
  static std::optional<SPIGameSave> FromJson(const std::string& text, std::string& error);

  // Empty when the stock, columns and completed runs hold exactly the 104 cards a deal of the
  // suit count is made of, each once; otherwise what is wrong.
  std::string CheckFullDeck(SPIType type) const;
  bool HoldsCards() const;
};

}  // namespace VOK::SPIDER
