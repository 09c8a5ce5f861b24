#include "spider/SPIUtils.h"

#include <charconv>
#include <unordered_set>

#include "engine/platform/Log.h"

namespace VOK::SPIDER {
namespace {

constexpr int kTableauToFoundation = 80;  // 0..79, then tableau to tableau 80..169

constexpr SPIPileName Pile(int number) { return static_cast<SPIPileName>(number); }

constexpr std::array<SPIAction, SPIUtils::kActionCount> BuildActions() {
  std::array<SPIAction, SPIUtils::kActionCount> table{};
  for (int t = 0; t < kSPITableauCount; ++t) {
    // Foundation8 first, down to Foundation1.
    for (int g = 0; g < kSPIFoundationCount; ++g) {
      table[8 * t + g] = {Pile(t), Pile(static_cast<int>(SPIPileName::Foundation8) - g)};
    }
    int next = kTableauToFoundation + 9 * t;
    for (int u = 0; u < kSPITableauCount; ++u) {
      if (u != t) table[next++] = {Pile(t), Pile(u)};
    }
  }
  table[SPIUtils::kStockAction] = {SPIPileName::Stock, SPIPileName::Stock};
  return table;
}

constexpr std::array<std::array<std::int16_t, kSPIPileCount>, kSPIPileCount> BuildReverse() {
  std::array<std::array<std::int16_t, kSPIPileCount>, kSPIPileCount> reverse{};
  for (auto& row : reverse) row.fill(-1);
  const auto table = BuildActions();
  for (int i = 0; i < SPIUtils::kActionCount; ++i) {
    reverse[static_cast<int>(table[i].first)][static_cast<int>(table[i].second)] =
        static_cast<std::int16_t>(i);
  }
  return reverse;
}

constexpr auto kReverse = BuildReverse();

// Reads one length-prefixed field at pos; false when the file ends inside it.
bool ReadField(std::span<const std::uint8_t> data, std::size_t& pos, std::string& text) {
  if (pos >= data.size()) return false;
  const std::size_t count = data[pos];
  if (data.size() - pos - 1 < count) return false;
  text = SPIUtils::ArrayToStringWithComma(data, pos + 1, count);
  pos += count + 1;
  return true;
}

SPIGameFile Refuse(std::string error) {
  eng::log(error);
  return {{}, std::move(error)};
}

}  // namespace

const std::array<SPIAction, SPIUtils::kActionCount> SPIUtils::_DicMatch = BuildActions();

SPIAction SPIUtils::GetAction(int actionIndex) {
  if (actionIndex < 0 || actionIndex >= kActionCount) return {SPIPileName::Stock, SPIPileName::Stock};
  return _DicMatch[actionIndex];
}

int SPIUtils::GetActionIndex(SPIPileName from, SPIPileName to) {
  const int f = static_cast<int>(from);
  const int t = static_cast<int>(to);
  if (f < 0 || f >= kSPIPileCount || t < 0 || t >= kSPIPileCount) return -1;
  return kReverse[f][t];
}

std::string SPIUtils::ArrayToStringWithComma(std::span<const std::uint8_t> arr, std::size_t offset,
                                             std::size_t size) {
  std::string text;
  text.reserve(size * 4);
  for (std::size_t i = 0; i < size; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(arr[offset + i]);
  }
  return text;
}

SPIGameFile SPIUtils::LoadGame(std::span<const std::uint8_t> data) {
  SPIGameFile file;
  std::unordered_set<std::string> deals;
  std::size_t pos = 0;
  while (pos < data.size()) {
    const std::size_t start = pos;
    SPIGameRecord record;
    if (!ReadField(data, pos, record.deal) || !ReadField(data, pos, record.actions) ||
        !ReadField(data, pos, record.steps)) {
      return Refuse("Spider deal file truncated in record " + std::to_string(file.records.size()) +
                    " at byte " + std::to_string(start));
    }
    if (!deals.insert(record.deal).second) {
      return Refuse("Spider deal file repeats a deal in record " +
                    std::to_string(file.records.size()) + " at byte " + std::to_string(start));
    }
    file.records.push_back(std::move(record));
  }
  return file;
}

bool SPIUtils::ParseCommaInts(std::string_view text, std::size_t maxParts, std::vector<int>& values) {
  values.clear();
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] == ',') {
      ++pos;
      continue;
    }
    // Values beyond maxParts would stay joined to the last part, which then is no number.
    if (values.size() == maxParts) return false;
    std::size_t end = text.find(',', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view part = text.substr(pos, end - pos);
    int value = 0;
    const auto [last, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || last != part.data() + part.size()) return false;
    values.push_back(value);
    pos = end;
  }
  return true;
}

}  // namespace VOK::SPIDER
