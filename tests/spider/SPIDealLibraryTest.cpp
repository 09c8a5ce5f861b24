/*
 * Loads the deal library from a temporary folder and checks the lists, solutions and error reports
 * that come out. The fixture writes ten small valid files for each of the three suit counts; a
 * test overwrites or removes some of them and then calls Load. Records are bytes in three counted
 * fields: cards, actions and one-card steps. One-suit files hold card indices, while two- and
 * four-suit files hold supply positions that are converted on loading. A bad file has to empty its
 * own suit count and leave the other two usable.
 */
#include "spider/SPIDealLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "spider/SPIDeck.h"
#include "storage/AppSettings.h"

namespace VOK::SPIDER {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

constexpr char kKeyName[] = "Zyxwvutsrqponmlkjihgfedcba_9876543210ABCDEFGHIJKLMNOPQRSTUVWXY";
// sizeof counts the terminating zero as well, hence 63 for 62 characters.
static_assert(sizeof kKeyName == 63, "a 62-character file-name key");

// A temporary data folder holding the Spider files under their stored names.
class SPIDealLibraryTest : public ::testing::Test {
 protected:
  // Some tests call this again for each case, so it has to work on a folder that is already
  // filled: it wipes everything and writes the valid files anew. The process id in the name keeps
  // test processes running at the same time apart.
  void SetUp() override {
    _root = fs::temp_directory_path() / ("spider_library_" + std::to_string(::getpid()));
    fs::remove_all(_root);
    fs::create_directories(_root / "user");
    // The file system and the settings must be installed before the first Write, which writes
    // through the platform and asks for stored file names.
    eng::Platform::setFiles(
        std::make_shared<eng::LocalFileSystem>(_root.string(), (_root / "user").string()));
    const std::string key(kKeyName);
    CORE::AppSettings::Install(CORE::AppSettings::Parse(
        R"({"KEY_NAME_PART_1": ")" + key.substr(0, 32) + R"(", "KEY_NAME_PART_2": ")" +
            key.substr(32) + R"(", "StreamingAssetsFolder": "Assets"})",
        "test settings"));
    for (const char* set : {"D1", "D2", "D4"}) {
      // One card, one action and no one-card steps: for i = 3 the deal reads "3" and its actions
      // "170". The card differs from file to file because a deal may not occur twice within a suit
      // count.
      for (int i = 0; i < 10; ++i) Write(set, i, {1, static_cast<std::uint8_t>(i), 1, 170, 0});
    }
  }
  // File system and settings are global, so they are replaced here to keep later tests from
  // reaching into the deleted folder.
  void TearDown() override {
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>("data", "user-data"));
    CORE::AppSettings::Install(CORE::AppSettings());
    fs::remove_all(_root);
  }

  // The number is put behind two fixed zeros, so only files 0 to 9 are named correctly.
  static fs::path StoredPath(const fs::path& root, const std::string& set, int file) {
    return root / "Assets" / "SPIDER" / SOLITAIRE::DealLibrary::StoredFileName("SPI_" + set + "_00" + std::to_string(file));
  }
  void Write(const std::string& set, int file, const Bytes& data) {
    fs::create_directories(_root / "Assets" / "SPIDER");
    ASSERT_TRUE(eng::Platform::files().writeFile(StoredPath(_root, set, file).string(), data));
  }
  // The one-suit tests use this short form for the D1 set.
  void Write(int file, const Bytes& data) { Write("D1", file, data); }

  fs::path _root;
};

// The order matters too: entry i must be the pair for file i, such as "D1_003" with "SPI_D1_003".
TEST_F(SPIDealLibraryTest, EachSuitCountNamesTenFiles) {
  const SPIDealLibrary library;
  const struct {
    const SPIDealLibrary::KeyMap& keys;
    const char* set;
  } sets[] = {{library.KeyToPathD1(), "D1"}, {library.KeyToPathD2(), "D2"}, {library.KeyToPathD4(), "D4"}};
  for (const auto& s : sets) {
    ASSERT_EQ(s.keys.size(), 10u) << s.set;
    for (int i = 0; i < 10; ++i) {
      const std::string key = std::string(s.set) + "_00" + std::to_string(i);
      EXPECT_EQ(s.keys[i], std::make_pair(key, "SPI_" + key));
    }
  }
}

TEST_F(SPIDealLibraryTest, LoadsEveryRecordInFileOrder) {
  // File 3 now holds two records: card 3 with action 170, then cards 30 and 31 with actions 80 and
  // 81 and a one-card step 1. That makes eleven one-suit deals, with the extra one directly after
  // "3".
  Write(3, {1, 3, 1, 170, 0, 2, 30, 31, 2, 80, 81, 1, 1});
  SPIDealLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(error)) << error;
  EXPECT_EQ(library.DeckD1(), (std::vector<std::string>{"0", "1", "2", "3", "30,31", "4", "5", "6",
                                                         "7", "8", "9"}));
  // Solutions are looked up by the text of the deal and come as a pair of actions and steps; a
  // record without steps gives an empty string.
  EXPECT_EQ(library.DeckD1ToActionD1().at("30,31"), std::make_pair(std::string("80,81"), std::string("1")));
  EXPECT_EQ(library.DeckD1ToActionD1().at("9"), std::make_pair(std::string("170"), std::string("")));
  EXPECT_EQ(library.DealCount(SPIType::SPIOneSuit), 11);
  EXPECT_EQ(library.DealCount(SPIType::SPITwoSuit), 10);
  EXPECT_EQ(library.DealCount(SPIType::SPIFourSuit), 10);
}

// Two- and four-suit files store supply positions; the lists hold the card indices.
TEST_F(SPIDealLibraryTest, SuitedFilesReadAsCardIndicesOfTheirSuitCount) {
  // With two suits, positions 0 to 51 are spades and 52 to 103 are hearts, whose block starts at
  // 312. So 52 becomes 312 and 103 becomes 312 + 51 = 363.
  Write("D2", 0, {4, 0, 51, 52, 103, 1, 170, 0});
  // With four suits, each one has 26 positions: 26 starts clubs at 104, 52 diamonds at 208 and 78
  // hearts at 312, so 103 becomes 312 + 25 = 337.
  Write("D4", 0, {5, 25, 26, 52, 78, 103, 0, 0});
  SPIDealLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(error)) << error;
  EXPECT_EQ(*library.DealAt(SPIType::SPITwoSuit, 0), "0,51,312,363");
  EXPECT_EQ(*library.DealAt(SPIType::SPIFourSuit, 0), "25,104,208,312,337");
  EXPECT_EQ(*library.DealAt(SPIType::SPITwoSuit, 1), "1");
  EXPECT_EQ(*library.DealAt(SPIType::SPIFourSuit, 9), "9");
  EXPECT_EQ(library.DeckD2ToActionD2().at("0,51,312,363"), std::make_pair(std::string("170"), std::string("")));
}

TEST_F(SPIDealLibraryTest, ASuitedDealLaysOutWithItsSolution) {
  Bytes record = {104};
  // The positions run downwards from 103 to 0, so a reversed or unconverted deal would show at
  // both ends of the list.
  for (int i = 0; i < 104; ++i) record.push_back(static_cast<std::uint8_t>(103 - i));
  // Two actions, 170 and 81, then a steps field with the single entry 1, which marks the second
  // action as a one-card move.
  record.insert(record.end(), {2, 170, 81, 1, 1});
  Write("D4", 3, record);
  SPIDealLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(error)) << error;
  SPIDeck deck(SPIType::SPIFourSuit);
  ASSERT_TRUE(library.LayOutDeal(SPIType::SPIFourSuit, 3, deck));
  EXPECT_EQ(deck.DrawType(), SPIType::SPIFourSuit);
  // Position 103 is the king of hearts' last copy, 0 the ace of spades.
  EXPECT_EQ(deck.InitCards().front().Index(), 337);
  EXPECT_EQ(deck.InitCards().back().Index(), 0);
  EXPECT_EQ(deck.KnownActionsStepCount(), 2);
  EXPECT_TRUE(deck.IsGetOneCardAtStep(1));
}

TEST_F(SPIDealLibraryTest, AnIndexOutsideTheListGivesNoDeal) {
  SPIDealLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(error)) << error;
  SPIDeck deck(SPIType::SPITwoSuit);
  // Ten deals are loaded, so 10 is the first index past the end.
  for (const int index : {-1, 10, 1000}) {
    EXPECT_EQ(library.DealAt(SPIType::SPITwoSuit, index), nullptr) << index;
    EXPECT_FALSE(library.LayOutDeal(SPIType::SPITwoSuit, index, deck)) << index;
  }
  // The failed calls must not have touched the deck, which never received a deal.
  EXPECT_TRUE(deck.InitCards().empty());
}

// A broken file drops its own suit count to shuffled deals and leaves the others loaded.
TEST_F(SPIDealLibraryTest, ABadSuitedFileEmptiesOnlyItsSet) {
  // The D4 file 1 names card 104, one past the last supply position. D2 file 4 ends after its
  // action count, without a steps field. D4 file 9 holds the same deal as the untouched file 2.
  const struct {
    const char* set;
    int file;
    std::optional<Bytes> data;  // nullopt: the file is removed
    SPIType broken;
    const char* reason;
    const char* line;
  } cases[] = {
      {"D2", 7, std::nullopt, SPIType::SPITwoSuit, "SPI_D2_007", "no two-suit library"},
      {"D4", 1, Bytes{2, 0, 104, 0, 0}, SPIType::SPIFourSuit, "holds a card outside the supply", "no four-suit library"},
      {"D2", 4, Bytes{2, 5, 6, 0}, SPIType::SPITwoSuit, "truncated", "no two-suit library"},
      {"D4", 9, Bytes{1, 2, 0, 0}, SPIType::SPIFourSuit, "repeats the deal \"2\" of an earlier file", "no four-suit library"},
  };
  for (const auto& c : cases) {
    // Restores the valid files, so that the file broken by the previous case does not cause this
    // one's failure.
    SetUp();
    if (c.data) {
      Write(c.set, c.file, *c.data);
    } else {
      fs::remove(StoredPath(_root, c.set, c.file));
    }
    // The capture has to be in place before Load, since the messages are written during loading.
    eng::ScopedLogCapture log;
    SPIDealLibrary library;
    std::string error;
    EXPECT_FALSE(library.Load(error)) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // The message must name the file at fault as well as the reason.
    EXPECT_NE(error.find(std::string("SPI_") + c.set + "_00" + std::to_string(c.file)), std::string::npos) << error;
    EXPECT_TRUE(log.contains(error)) << c.reason;
    EXPECT_TRUE(log.contains(c.line)) << c.reason;
    for (const SPIType type : {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit}) {
      // Checks all three suit counts: the broken one has no deals and the other two still do.
      EXPECT_EQ(library.HasDeals(type), type != c.broken) << c.reason;
    }
  }
}

TEST_F(SPIDealLibraryTest, ALoadedRecordReadsIntoABoard) {
  // Cards 0 to 103 can be written as they are, because a one-suit deal uses just the spade block.
  Bytes record = {104};
  for (int i = 0; i < 104; ++i) record.push_back(static_cast<std::uint8_t>(i));
  record.insert(record.end(), {2, 170, 80, 1, 1});
  Write(0, record);
  SPIDealLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(error)) << error;
  const std::string& deal = library.DeckD1().front();
  const auto& [actions, steps] = library.DeckD1ToActionD1().at(deal);
  SPIDeck deck(SPIType::SPIOneSuit);
  ASSERT_TRUE(deck.ResetFromClearString(deal, actions, steps, SPIType::SPIOneSuit));
  // The layout takes 54 of the 104 cards.
  EXPECT_EQ(deck.CardsInStock().size(), 50u);
  EXPECT_EQ(deck.KnownActionsStepCount(), 2);
  EXPECT_TRUE(deck.IsGetOneCardAtStep(1));
}

// Here the lists themselves are checked, since a partly loaded set would also be wrong.
TEST_F(SPIDealLibraryTest, ABadOneSuitFileEmptiesTheOneSuitSet) {
  const struct {
    int file;
    std::optional<Bytes> data;  // nullopt: the file is removed
    const char* reason;
  } cases[] = {
      {6, std::nullopt, "SPI_D1_006"},
      {2, Bytes{3, 1, 2}, "record 0 is truncated"},
      {4, Bytes{1, 40, 0}, "record 0 is truncated: its steps field"},
      {5, Bytes{1, 50, 0, 0, 1, 50, 0, 0}, "record 1 repeats the deal \"50\""},
      {9, Bytes{1, 0, 0, 0}, "repeats the deal \"0\" of an earlier file"},
  };
  for (const auto& c : cases) {
    SetUp();
    if (c.data) {
      Write(c.file, *c.data);
    } else {
      fs::remove(_root / "Assets" / "SPIDER" /
                 SOLITAIRE::DealLibrary::StoredFileName("SPI_D1_00" + std::to_string(c.file)));
    }
    eng::ScopedLogCapture log;
    SPIDealLibrary library;
    std::string error;
    EXPECT_FALSE(library.Load(error)) << c.reason;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_NE(error.find("SPI_D1_00" + std::to_string(c.file)), std::string::npos) << error;
    EXPECT_TRUE(log.contains(error)) << c.reason;
    // File 9 is the last of its set, so that case shows that deals read from the files before it
    // are dropped again.
    EXPECT_TRUE(library.DeckD1().empty()) << c.reason;
    EXPECT_TRUE(library.DeckD1ToActionD1().empty()) << c.reason;
    EXPECT_TRUE(log.contains("no one-suit library")) << c.reason;
    EXPECT_TRUE(library.HasDeals(SPIType::SPITwoSuit)) << c.reason;
    EXPECT_TRUE(library.HasDeals(SPIType::SPIFourSuit)) << c.reason;
  }
}

}  // namespace
}  // namespace VOK::SPIDER
