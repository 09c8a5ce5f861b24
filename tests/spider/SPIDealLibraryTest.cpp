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
static_assert(sizeof kKeyName == 63, "a 62-character file-name key");

// A temporary data folder holding the Spider files under their stored names.
class SPIDealLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _root = fs::temp_directory_path() / ("spider_library_" + std::to_string(::getpid()));
    fs::remove_all(_root);
    fs::create_directories(_root / "user");
    eng::Platform::setFiles(
        std::make_shared<eng::LocalFileSystem>(_root.string(), (_root / "user").string()));
    const std::string key(kKeyName);
    CORE::AppSettings::Install(CORE::AppSettings::Parse(
        R"({"KEY_NAME_PART_1": ")" + key.substr(0, 32) + R"(", "KEY_NAME_PART_2": ")" +
            key.substr(32) + R"(", "StreamingAssetsFolder": "Assets"})",
        "test settings"));
    for (int i = 0; i < 10; ++i) Write(i, {1, static_cast<std::uint8_t>(i), 1, 170, 0});
  }
  void TearDown() override {
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>("data", "user-data"));
    CORE::AppSettings::Install(CORE::AppSettings());
    fs::remove_all(_root);
  }

  void Write(int file, const Bytes& data) {
    const fs::path dir = _root / "Assets" / "SPIDER";
    fs::create_directories(dir);
    const std::string name = "SPI_D1_00" + std::to_string(file);
    const fs::path path = dir / SOLITAIRE::DealLibrary::StoredFileName(name);
    ASSERT_TRUE(eng::Platform::files().writeFile(path.string(), data));
  }

  fs::path _root;
};

TEST_F(SPIDealLibraryTest, TheOneSuitSetNamesTenFilesAndTheSecondSetNone) {
  const SPIDealLibrary library;
  ASSERT_EQ(library.KeyToPathD1().size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const std::string key = "D1_00" + std::to_string(i);
    EXPECT_EQ(library.KeyToPathD1()[i], std::make_pair(key, "SPI_" + key));
  }
  EXPECT_TRUE(library.KeyToPathD2().empty());
}

TEST_F(SPIDealLibraryTest, LoadsEveryRecordInFileOrder) {
  Write(3, {1, 3, 1, 170, 0, 2, 30, 31, 2, 80, 81, 1, 1});
  SPIDealLibrary library;
  std::string error;
  ASSERT_TRUE(library.Load(error)) << error;
  EXPECT_EQ(library.DeckD1(), (std::vector<std::string>{"0", "1", "2", "3", "30,31", "4", "5", "6",
                                                         "7", "8", "9"}));
  EXPECT_EQ(library.DeckD1ToActionD1().at("30,31"), std::make_pair(std::string("80,81"), std::string("1")));
  EXPECT_EQ(library.DeckD1ToActionD1().at("9"), std::make_pair(std::string("170"), std::string("")));
  EXPECT_TRUE(library.DeckD2().empty());
  EXPECT_TRUE(library.DeckD2ToActionD2().empty());
}

TEST_F(SPIDealLibraryTest, ALoadedRecordReadsIntoABoard) {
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
  EXPECT_EQ(deck.CardsInStock().size(), 50u);
  EXPECT_EQ(deck.KnownActionsStepCount(), 2);
  EXPECT_TRUE(deck.IsGetOneCardAtStep(1));
}

TEST_F(SPIDealLibraryTest, ABadFileStopsLoadingAndLeavesTheLibraryEmpty) {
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
    EXPECT_TRUE(library.DeckD1().empty()) << c.reason;
    EXPECT_TRUE(library.DeckD1ToActionD1().empty()) << c.reason;
  }
}

}  // namespace
}  // namespace VOK::SPIDER
