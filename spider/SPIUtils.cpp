/*
 * Holds the fixed numbering of Spider moves in both directions and reads library files into
 * records. The forward table is built by formula and the reverse one is filled from it, so the two
 * lookups agree. LoadGame goes through the data field by field and gives back either all records
 * or none.
 */
#include "spider/SPIUtils.h"

#include <unordered_set>

#include "solitaire/DealRecordReader.h"
#include "solitaire/SOLUtils.h"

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
    // Each tableau has nine targets, itself left out. From Tableau3 (t = 2) the block starts at 80
    // + 18 = 98: Tableau1 is 98, Tableau2 is 99, Tableau4 is 100 and Tableau5 is 101. The last
    // block ends at 169, just before the stock action.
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
  // Pairs that no action uses, such as a tableau onto itself, keep -1.
  for (auto& row : reverse) row.fill(-1);
  const auto table = BuildActions();
  for (int i = 0; i < SPIUtils::kActionCount; ++i) {
    reverse[static_cast<int>(table[i].first)][static_cast<int>(table[i].second)] =
        static_cast<std::int16_t>(i);
  }
  return reverse;
}

constexpr auto kReverse = BuildReverse();

}  // namespace

const std::array<SPIAction, SPIUtils::kActionCount> SPIUtils::_DicMatch = BuildActions();

SPIAction SPIUtils::GetAction(int actionIndex) {
  // The fallback equals the entry of action 170, so a caller that must tell a bad index from a
  // stock deal has to check the range itself.
  if (actionIndex < 0 || actionIndex >= kActionCount) return {SPIPileName::Stock, SPIPileName::Stock};
  return _DicMatch[actionIndex];
}

int SPIUtils::GetActionIndex(SPIPileName from, SPIPileName to) {
  const int f = static_cast<int>(from);
  const int t = static_cast<int>(to);
  // An enum value may come from a cast of any integer, so both numbers are checked before they
  // index the table.
  if (f < 0 || f >= kSPIPileCount || t < 0 || t >= kSPIPileCount) return -1;
  return kReverse[f][t];
}

std::string SPIUtils::ArrayToStringWithComma(std::span<const std::uint8_t> arr, int offset, int size) {
  return SOLITAIRE::SOLUtils::ArrayToStringWithComma(arr, offset, size);
}

std::optional<std::vector<SPIGameRecord>> SPIUtils::LoadGame(std::span<const std::uint8_t> data,
                                                             std::string* error) {
  std::vector<SPIGameRecord> records;
  std::unordered_set<std::string> deals;
  SOLITAIRE::DealRecordReader reader(data);
  std::string reason;
  for (int record = 0; !reader.AtEnd() && reason.empty(); ++record) {
    std::optional<std::string> deal = reader.ReadField(record, "deal", reason);
    // Each field is read only if the one before it succeeded, so an empty `steps` stands for a
    // failure in any of the three.
    std::optional<std::string> actions = deal ? reader.ReadField(record, "solution", reason) : std::nullopt;
    std::optional<std::string> steps = actions ? reader.ReadField(record, "steps", reason) : std::nullopt;
    if (!steps) break;
    // The set takes its own copy of the deal, which leaves the original free to be moved into the
    // record below.
    if (!deals.insert(*deal).second) {
      reason = "record " + std::to_string(record) + " repeats the deal \"" + *deal + "\"";
      break;
    }
    records.push_back({std::move(*deal), std::move(*actions), std::move(*steps)});
  }
  // The reason text alone decides the result: once it is set, the records read so far are dropped.
  if (reason.empty()) return records;
  if (error != nullptr) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace VOK::SPIDER
