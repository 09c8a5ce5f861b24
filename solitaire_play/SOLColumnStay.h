#pragma once
#include <cstdint>
#include <string_view>

namespace VOK::SOLITAIRE {

// The seven tableau columns of the Klondike screen.
enum class SOLColumnStay : std::int32_t { One = 0, Two = 1, Three = 2, Four = 3, Five = 4, Six = 5, Seven = 6 };

inline constexpr int kColumnCount = 7;

constexpr bool IsColumn(SOLColumnStay stay) { return stay >= SOLColumnStay::One && stay <= SOLColumnStay::Seven; }

// "One" .. "Seven"; "?" for a value outside the enumeration.
constexpr std::string_view ColumnName(SOLColumnStay stay) {
  constexpr std::string_view kNames[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven"};
  return IsColumn(stay) ? kNames[static_cast<int>(stay)] : std::string_view("?");
}

}  // namespace VOK::SOLITAIRE
