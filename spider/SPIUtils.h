#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "core/Utils.h"
#include "spider/SPIPileName.h"

namespace VOK::SPIDER {

using SPIAction = std::pair<SPIPileName, SPIPileName>;

// One Spider library record in text form.
struct SPIGameRecord {
  std::string deal;     // card indices, comma separated
  std::string actions;  // solution action indices
  std::string steps;    // solution steps whose move carries only the top card
};

// The Spider action table, the library record reader and Spider's shuffle.
class SPIUtils : public CORE::Utils {
 public:
  static constexpr int kActionCount = 171;
  static constexpr int kStockAction = 170;

  // The (from, to) pair of an action index; (Stock, Stock) for an index outside the table.
  static SPIAction GetAction(int actionIndex);
  // The action index of a (from, to) pair, or -1 when the table has none.
  static int GetActionIndex(SPIPileName from, SPIPileName to);

  // size bytes from offset, each in decimal, separated by ",".
  static std::string ArrayToStringWithComma(std::span<const std::uint8_t> arr, int offset, int size);
  // Every record of one library file, in file order. A file that ends inside a record or repeats
  // a deal fails as a whole: nullopt, with the reason in *error.
  static std::optional<std::vector<SPIGameRecord>> LoadGame(std::span<const std::uint8_t> data,
                                                            std::string* error = nullptr);

  // Randomize with Spider's own call counter.
  template <class T>
  static std::vector<T> SPIRandomize(std::vector<T>& list) {
    return Shuffled(list, _SPICallCount);
  }

  static const std::array<SPIAction, kActionCount> _DicMatch;

 private:
  static inline int _SPICallCount = 0;
};

}  // namespace VOK::SPIDER
