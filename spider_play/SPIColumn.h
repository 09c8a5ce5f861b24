#pragma once
#include <cstdint>
#include <string>

namespace VOK::SPIDER {

// The ten playing columns, the eight completed-run piles and the three areas of the Spider screen.
enum class SPIColumn : std::int32_t { _1 = 0, _2, _3, _4, _5, _6, _7, _8, _9, _10 };
enum class SPIComplete : std::int32_t { _1 = 0, _2, _3, _4, _5, _6, _7, _8 };
enum class SPIArea : std::int32_t { Deck = 0, Playing = 1, Complete = 2 };

inline constexpr int kSPIColumnCount = 10;
inline constexpr int kSPICompleteCount = 8;
inline constexpr int kSPIRunSize = 13;
inline constexpr int kSPICardCount = 104;

inline constexpr SPIColumn ColumnAt(int index) { return static_cast<SPIColumn>(index); }
inline constexpr int At(SPIColumn column) { return static_cast<int>(column); }
inline constexpr bool IsColumn(int index) { return index >= 0 && index < kSPIColumnCount; }
// "_1" .. "_10".
inline std::string ColumnName(SPIColumn column) { return "_" + std::to_string(At(column) + 1); }

}  // namespace VOK::SPIDER
