/*
 * Builds a temporary data folder of Klondike deals and points the process-wide file system and
 * settings at it for as long as the object lives. The constructor goes in a fixed order: folders
 * first, then file system and settings, then the deals in memory, and last the files, which are
 * written through the installed file system. The deals stay in memory unchanged, so the files can
 * be rebuilt from them after a test has damaged or replaced some. One deal per rule is constructed
 * backwards from a known order of play, and the others are shuffled.
 */
#include "tests/solitaire_play/SOLTestLibrary.h"

#include <algorithm>
#include <numeric>
#include <random>

#include <unistd.h>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "solitaire/DealLibrary.h"
#include "solitaire/SOLUtils.h"
#include "storage/AppSettings.h"

namespace VOK::SOLITAIRE::test {
namespace fs = std::filesystem;
namespace {

constexpr char kKeyName[] = "Klondike_data_layer_test_key_0123456789_abcdefghijklmnopqrstuv";
static_assert(sizeof kKeyName - 1 == 62);

std::string Join(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
  return text;
}

std::vector<int> Split(const std::string& text) {
  std::vector<int> values;
  // Each part must parse as an integer, since the result is dereferenced unchecked.
  for (std::string_view part : SOLUtils::SplitComma(text, 1000)) values.push_back(*SOLUtils::ParseInt(part));
  return values;
}

void InstallSettings(const std::string& key) {
  eng::ScopedLogCapture quiet;  // the links and the data key are not needed here
  CORE::AppSettings::Install(CORE::AppSettings::Parse(
      R"({"ApplicationIdentifier": "org.test.klondike", "KEY_NAME_PART_1": ")" + key.substr(0, 32) +
          R"(", "KEY_NAME_PART_2": ")" + key.substr(32) + R"(", "StreamingAssetsFolder": "StreamingAssets"})",
      "test settings"));
}

}  // namespace

SOLTestLibrary::SOLTestLibrary() {
  static int counter = 0;
  // The process id keeps parallel test processes apart and the counter keeps libraries within one
  // process apart. A folder left by an earlier process with the same id is cleared first.
  _root = fs::temp_directory_path() / ("cardolia-solplay-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  fs::remove_all(_root);
  fs::create_directories(_root / "user");
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(_root.string(), (_root / "user").string()));
  InstallSettings(kKeyName);
  _MakeDeals(SOLRules::OneCard);
  _MakeDeals(SOLRules::ThreeCard);
  Rewrite();
}

void SOLTestLibrary::Rewrite() const {
  std::error_code ec;
  // Removing the whole folder also drops files that a test added under other names. WriteFile
  // creates the folder again.
  fs::remove_all(_root / "StreamingAssets", ec);
  _WriteRule(SOLRules::OneCard);
  _WriteRule(SOLRules::ThreeCard);
}

SOLTestLibrary::~SOLTestLibrary() {
  // Fixed defaults are installed, not whatever was there before, so two libraries must not be
  // alive at once: the first to go would take the files and settings from the other.
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>("data", "user-data"));
  CORE::AppSettings::Install(CORE::AppSettings());
  std::error_code ec;
  // The error code overload is used because an exception leaving a destructor would end the
  // process.
  fs::remove_all(_root, ec);
}

fs::path SOLTestLibrary::FileOf(const std::string& logicalName) const {
  return _root / "StreamingAssets" / "SOLITAIRE" / DealLibrary::StoredFileName(logicalName);
}

void SOLTestLibrary::WriteFile(const std::string& logicalName, const std::vector<std::uint8_t>& bytes) const {
  fs::create_directories(FileOf(logicalName).parent_path());
  eng::Platform::files().writeFile(FileOf(logicalName).string(), bytes);
}

// Each list is stored as a count byte followed by one byte per value, so counts and values must
// stay within 255. A shuffled deal takes 1 + 52 + 1 + 2 = 56 bytes.
std::vector<std::uint8_t> SOLTestLibrary::Record(const LibraryDeal& deal) {
  std::vector<std::uint8_t> bytes;
  for (const std::string* text : {&deal.deal, &deal.solution}) {
    const std::vector<int> values = Split(*text);
    bytes.push_back(static_cast<std::uint8_t>(values.size()));
    for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
  }
  return bytes;
}

void SOLTestLibrary::_MakeDeals(SOLRules rules) {
  std::vector<LibraryDeal>& deals = _deals[static_cast<int>(rules)];
  deals.push_back(WinnableDeal(rules));
  // A fixed seed per rule repeats the same deals on every run with the same standard library.
  std::mt19937 rng(static_cast<std::uint32_t>(rules) + 11);
  std::vector<int> cards(52);
  std::iota(cards.begin(), cards.end(), 0);
  while (deals.size() < kDealsPerRule) {
    std::shuffle(cards.begin(), cards.end(), rng);
    // These deals share one two-value solution that is not worked out from their cards; only deal
    // 0 has a solution of its own.
    deals.push_back({Join(cards), "98,98"});
  }
}

void SOLTestLibrary::_WriteRule(SOLRules rules) const {
  const std::vector<LibraryDeal>& deals = Deals(rules);
  const DealLibrary library = DealLibrary::Klondike(static_cast<SOLDrawType>(rules));
  for (std::size_t file = 0; file < library.Keys().size(); ++file) {
    // File 0 takes deals 0 and 1, file 9 takes deals 18 and 19, so the library may list at most
    // ten keys per rule.
    std::vector<std::uint8_t> bytes = Record(deals[2 * file]);
    const std::vector<std::uint8_t> second = Record(deals[2 * file + 1]);
    bytes.insert(bytes.end(), second.begin(), second.end());
    WriteFile(library.Keys()[file].second, bytes);
  }
}

LibraryDeal SOLTestLibrary::WinnableDeal(SOLRules rules) {
  // Play order: ranks ace..king, within a rank spade, club, diamond, heart (index = 4 * rank + suit,
  // rank 11 = ace, 12 = two, 0 = three ...).
  std::vector<int> play;
  for (int rank : {11, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
    for (int suit = 0; suit < 4; ++suit) play.push_back(4 * rank + suit);
  const int perTurn = rules == SOLRules::ThreeCard ? 3 : 1;
  // Stock, in turning order; a turn of three shows its last card on top, so each group is reversed.
  std::vector<int> turned(play.begin(), play.begin() + 24);
  // The 24 cards divide evenly by 1 and by 3, so the iterator lands exactly on the end. For three,
  // play order 44, 45, 46 is turned as 46, 45, 44, which leaves 44 on top to be played first.
  for (auto it = turned.begin(); it != turned.end(); it += perTurn) std::reverse(it, it + perTurn);
  // Tableau t holds t + 1 cards; the cards come off the tops in play order, column by column
  // round-robin over the columns that still hold cards.
  std::vector<std::vector<int>> columns(7);
  std::vector<std::pair<int, int>> tableauMoves;  // (column, card) in play order
  {
    std::vector<int> left = {1, 2, 3, 4, 5, 6, 7};
    std::size_t next = 24;
    while (next < play.size())
      for (int t = 0; t < 7 && next < play.size(); ++t)
        if (left[t] > 0) {
          // The first round takes a card from all seven columns, the next from six, and so on: 7 +
          // 6 + ... + 1 = 28, just the cards left after the stock.
          --left[t];
          tableauMoves.emplace_back(t, play[next++]);
        }
    // Filling in reverse puts the first card to leave at the back, which is the top. Column 1
    // gives up 17 in the first round and 23 in the second, so it is built as 23, 17.
    for (auto it = tableauMoves.rbegin(); it != tableauMoves.rend(); ++it) columns[it->first].push_back(it->second);
  }
  std::vector<int> deal;
  for (const std::vector<int>& column : columns) deal.insert(deal.end(), column.begin(), column.end());
  deal.insert(deal.end(), turned.rbegin(), turned.rend());  // the last stock card is turned first

  std::vector<int> solution;
  for (std::size_t i = 0; i < turned.size(); ++i) {
    // One press per group makes 24 presses for one card and 8 for three. Every turned card goes
    // home before the next press, so the talon is empty again each time.
    if (i % perTurn == 0) solution.push_back(SOLUtils::kStockToTalon);
    // This reads the play order, not the turned order, because the talon gives up its cards from
    // the top.
    const int card = play[i];
    // Piles 0 to 6 are the columns and the foundations follow in suit order, so card 45, the ace
    // of clubs, goes to pile 7 + 1 = 8.
    solution.push_back(SOLUtils::GetActionIndex(SOLPileName::Talon, static_cast<SOLPileName>(7 + card % 4)));
  }
  for (const auto& [column, card] : tableauMoves)
    solution.push_back(SOLUtils::GetActionIndex(static_cast<SOLPileName>(column), static_cast<SOLPileName>(7 + card % 4)));
  return {Join(deal), Join(solution)};
}

}  // namespace VOK::SOLITAIRE::test
