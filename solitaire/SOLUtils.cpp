/*
 * Turns deal bytes into comma-separated text, reads library files into deal and solution pairs,
 * and parses short text fields. LoadGame takes the fields alternately from one DealRecordReader
 * and gives back either the whole file or nothing. SplitComma and ParseInt are independent helpers
 * that report bad input through their results.
 */
#include "solitaire/SOLUtils.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <unordered_set>

#include "solitaire/DealRecordReader.h"

namespace VOK::SOLITAIRE {

std::string SOLUtils::ArrayToStringWithComma(std::span<const std::uint8_t> arr, int offset, int size) {
  assert(offset >= 0 && size >= 0 && static_cast<std::size_t>(offset) + static_cast<std::size_t>(size) <= arr.size());
  // Digits written in place: a library load turns some megabytes this way at start-up.
  std::string text(static_cast<std::size_t>(size) * 4, '\0');
  char* out = text.data();
  for (int i = 0; i < size; ++i) {
    if (i > 0) *out++ = ',';
    const unsigned value = arr[static_cast<std::size_t>(offset + i)];
    if (value >= 100) *out++ = static_cast<char>('0' + value / 100);
    if (value >= 10) *out++ = static_cast<char>('0' + value / 10 % 10);
    *out++ = static_cast<char>('0' + value % 10);
  }
  // Four characters per value, three digits and a comma, is the upper bound, so the unused tail is
  // cut here. The values 7, 42, 105 reserve 12 characters and keep 8.
  text.resize(static_cast<std::size_t>(out - text.data()));
  return text;
}

std::optional<SOLDealMap> SOLUtils::LoadGame(std::span<const std::uint8_t> data, std::string* error) {
  SOLDealMap games;
  std::unordered_set<std::string> deals;
  DealRecordReader reader(data);
  std::string reason;
  for (int record = 0; !reader.AtEnd() && reason.empty(); ++record) {
    std::optional<std::string> deal = reader.ReadField(record, "deal", reason);
    if (!deal) break;
    std::optional<std::string> solution = reader.ReadField(record, "solution", reason);
    if (!solution) break;
    // The set stores its own copy of the deal, so the string can still be moved into games below.
    if (!deals.insert(*deal).second) {
      reason = "record " + std::to_string(record) + " repeats the deal \"" + *deal + "\"";
      break;
    }
    games.emplace_back(std::move(*deal), std::move(*solution));
  }
  // The outcome hangs on reason, not on how the loop ended, so a failed ReadField has to leave a
  // text in it. Records read before a failure are dropped.
  if (reason.empty()) return games;
  if (error != nullptr) *error = std::move(reason);
  return std::nullopt;
}

// The parts are views into text, so its characters must outlive them.
std::vector<std::string_view> SOLUtils::SplitComma(std::string_view text, int maxParts) {
  std::vector<std::string_view> parts;
  parts.reserve(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(std::count(text.begin(), text.end(), ',') + 1, 0, maxParts)));
  std::size_t pos = 0;
  while (maxParts > 0 && pos < text.size()) {
    pos = text.find_first_not_of(',', pos);
    if (pos == std::string_view::npos) break;
    if (static_cast<int>(parts.size()) == maxParts - 1) {
      // The last allowed part keeps its inner commas but loses trailing ones: ",a,,b,c," with
      // maxParts 2 gives "a" and "b,c".
      const std::size_t last = text.find_last_not_of(',');
      parts.push_back(text.substr(pos, last + 1 - pos));
      break;
    }
    const std::size_t end = std::min(text.find(',', pos), text.size());
    parts.push_back(text.substr(pos, end - pos));
    pos = end;
  }
  return parts;
}

std::optional<int> SOLUtils::ParseInt(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes no leading plus, so one is removed here. The check on the next character
  // keeps "+-5" from being read as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end means stray characters, as in "12x"; ec also reports a value too large
  // for int.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace VOK::SOLITAIRE
