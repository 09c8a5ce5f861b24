#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "shell/RuleSet.h"

namespace VOK {

// A library deal's place: its rule set, its file (0..9) and its record within the file.
struct DealPlace {
  RuleSet rules = RuleSet::KlondikeDrawOne;
  int file = 0;
  int record = 0;
  bool operator==(const DealPlace&) const = default;
};

// The number of a library deal, made of its place: the rule set's code, the file's digit and the
// record's four digits (Klondike draw three, file 4, record 17 is 340017). The codes: Klondike
// draw one 1, draw three 3; Spider one suit 5, two suits 6, four suits 7 (two-suit file 2,
// record 503 is 620503). Stable as long as the library keeps its files and their order.
class DealNumber {
 public:
  static constexpr int kMaxRecords = 10000;
  static constexpr int kMaxFiles = 10;
  static constexpr int kDigits = 6;

  // None for a rule set without a library, or a place beyond what the number can name.
  static std::optional<std::int32_t> Of(const DealPlace& place);
  // The place a number names, read from its digits; none for a number no place has. Whether the
  // library holds that record is for the library to say.
  static std::optional<DealPlace> PlaceOf(std::int32_t number);
  // The digits a player typed, or none when they are not a number of kDigits digits.
  static std::optional<std::int32_t> Parse(const std::string& digits);
  // "Deal 340017".
  static std::string Text(std::int32_t number);
};

}  // namespace VOK
