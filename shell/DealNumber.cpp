/*
 * Packs a deal's place into one number and unpacks it again. The two directions agree because the
 * file stays below 10 and the record below 10000, so neither spills into the digits to its left.
 */
#include "shell/DealNumber.h"

namespace VOK {

std::optional<std::int32_t> DealNumber::Of(const DealPlace& place) {
  const std::optional<int> code = RuleSetDealCode(place.rules);
  if (!code || place.file < 0 || place.file >= kMaxFiles || place.record < 0 || place.record >= kMaxRecords)
    return std::nullopt;
  return *code * kMaxFiles * kMaxRecords + place.file * kMaxRecords + place.record;
}

std::optional<DealPlace> DealNumber::PlaceOf(std::int32_t number) {
  if (number < 0) return std::nullopt;
  const std::optional<RuleSet> rules = RuleSetOfDealCode(number / (kMaxFiles * kMaxRecords));
  if (!rules) return std::nullopt;
  // For 340017 the code is 340017 / 100000 = 3, the file 34 % 10 = 4 and the record 340017 % 10000
  // = 17.
  return DealPlace{*rules, number / kMaxRecords % kMaxFiles, number % kMaxRecords};
}

std::optional<std::int32_t> DealNumber::Parse(const std::string& digits) {
  // Checking the length first caps the value at 999999, so the sum below cannot overflow. Leading
  // zeros count as digits.
  if (digits.size() != static_cast<std::size_t>(kDigits)) return std::nullopt;
  std::int32_t number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

std::string DealNumber::Text(std::int32_t number) { return "Deal " + std::to_string(number); }

}  // namespace VOK
