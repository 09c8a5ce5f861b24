#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Utils.h"
#include "solitaire/SOLPileName.h"

namespace VOK::SOLITAIRE {

namespace detail {

using ActionTable = std::array<SOLPilePair, 110>;
using ActionIndexTable = std::array<std::array<std::int8_t, kPileCount>, kPileCount>;

// Tableau f: the six other tableaus in order, then the four foundations; then foundation to
// tableau, stock to talon, talon to tableau and to foundation.
constexpr ActionTable BuildActionTable() {
  ActionTable table{};
  int n = 0;
  auto pile = [](int p) { return static_cast<SOLPileName>(p); };
  for (int f = 0; f < kTableauCount; ++f) {
    for (int t = 0; t < kTableauCount; ++t)
      if (t != f) table[n++] = {pile(f), pile(t)};
    for (int g = 0; g < kFoundationCount; ++g) table[n++] = {pile(f), pile(kTableauCount + g)};
  }
  for (int g = 0; g < kFoundationCount; ++g)
    for (int t = 0; t < kTableauCount; ++t) table[n++] = {pile(kTableauCount + g), pile(t)};
  table[n++] = {SOLPileName::Stock, SOLPileName::Talon};
  for (int t = 0; t < kTableauCount + kFoundationCount; ++t) table[n++] = {SOLPileName::Talon, pile(t)};
  return table;
}

constexpr ActionIndexTable BuildActionIndexTable(const ActionTable& match) {
  ActionIndexTable index{};
  for (auto& row : index) row.fill(-1);
  for (int a = 0; a < static_cast<int>(match.size()); ++a)
    index[static_cast<int>(match[a].first)][static_cast<int>(match[a].second)] = static_cast<std::int8_t>(a);
  return index;
}

}  // namespace detail

// The deals of one library file as (deal string, solution string), in record order, deals unique.
using SOLDealMap = std::vector<std::pair<std::string, std::string>>;

// The numbered action table and the text and byte forms of deals and solutions.
class SOLUtils : public CORE::Utils {
 public:
  static constexpr int kActionCount = 110;
  static constexpr int kStockToTalon = 98;

  // The (from, to) pair of an action; (Stock, Stock) for an index outside the table.
  static SOLPilePair GetAction(int actionIndex) {
    return actionIndex >= 0 && actionIndex < kActionCount ? _DicMatch[actionIndex]
                                                          : SOLPilePair{SOLPileName::Stock, SOLPileName::Stock};
  }
  // The action index of a move, -1 when the table has none.
  static int GetActionIndex(SOLPileName from, SOLPileName to) {
    return IsPile(from) && IsPile(to) ? _DicActionIndex[static_cast<int>(from)][static_cast<int>(to)] : -1;
  }

  // The values arr[offset .. offset + size) written in decimal, joined by ",".
  static std::string ArrayToStringWithComma(std::span<const std::uint8_t> arr, int offset, int size);
  // Every record of one Klondike library file. A truncated record or a repeated deal fails the
  // whole file: nullopt, with the reason in *error.
  static std::optional<SOLDealMap> LoadGame(std::span<const std::uint8_t> data, std::string* error = nullptr);

  // Splits at ",", dropping empty parts; at most maxParts parts, the last one holding the rest.
  static std::vector<std::string_view> SplitComma(std::string_view text, int maxParts);
  // A 32-bit integer with optional sign and surrounding blanks; nullopt otherwise.
  static std::optional<int> ParseInt(std::string_view text);

 private:
  static constexpr detail::ActionTable _DicMatch = detail::BuildActionTable();
  static constexpr detail::ActionIndexTable _DicActionIndex = detail::BuildActionIndexTable(_DicMatch);
};

}  // namespace VOK::SOLITAIRE
