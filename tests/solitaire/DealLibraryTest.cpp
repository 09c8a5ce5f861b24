/*
 * Writes small binary deal files into a temporary folder and loads them through DealLibrary,
 * checking the order of the deals, their solutions and the error texts. A logical name such as
 * SOL_D1_000 is turned into a stored file name with the key from the settings; the bytes then go
 * to a parser that yields records or a reason for refusal. In these files each field is a length
 * byte followed by that many values. The file system and settings are installed for the whole
 * process, so SetUp points them at the temporary folder and TearDown puts others in place.
 */
#include "solitaire/DealLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include <unistd.h>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "solitaire/DealRecordReader.h"
#include "storage/AppSettings.h"
#include "storage/Encrypt.h"

namespace VOK::SOLITAIRE {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

constexpr char kKeyName[] = "abcdefghijklmnopqrstuvwxyz012345ABCDEFGHIJKLMNOPQRSTUVWXYZ_987";

class DealLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    // The removal below clears what an earlier run with the same id may have left.
    _root = fs::temp_directory_path() / ("deal_library_" + std::to_string(::getpid()));
    fs::remove_all(_root);
    fs::create_directories(_root / "user");
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(_root.string(), (_root / "user").string()));
    // The settings hold the key in two parts, cut after 32 characters. Joined again they must give
    // kKeyName, which the stored-name test relies on.
    const std::string key(kKeyName);
    CORE::AppSettings::Install(CORE::AppSettings::Parse(
        R"({"KEY_NAME_PART_1": ")" + key.substr(0, 32) + R"(", "KEY_NAME_PART_2": ")" + key.substr(32) +
            R"(", "StreamingAssetsFolder": "Assets"})",
        "test settings"));
  }
  void TearDown() override {
    // Installed before the folder is deleted, so the platform no longer points at it.
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>("data", "user-data"));
    CORE::AppSettings::Install(CORE::AppSettings());
    fs::remove_all(_root);
  }

  void WriteFile(const std::string& folder, const std::string& logicalName, const Bytes& data) {
    // "Assets" has to match StreamingAssetsFolder in the settings from SetUp, or the library would
    // look elsewhere.
    const fs::path dir = _root / "Assets" / folder;
    fs::create_directories(dir);
    ASSERT_TRUE(eng::Platform::files().writeFile((dir / DealLibrary::StoredFileName(logicalName)).string(), data));
  }
  // Ten Klondike files of one record each, deal i and solution 98.
  void WriteKlondikeSet(const DealLibrary& library) {
    // Each file is one record: length 1, the deal value, length 1, the solution value 98. File 3
    // thus holds {1, 3, 1, 98} and reads back as deal "3" with solution "98".
    for (std::size_t i = 0; i < library.Keys().size(); ++i)
      WriteFile(library.Folder(), library.Keys()[i].second, {1, static_cast<std::uint8_t>(i), 1, 98});
  }

  fs::path _root;
};

TEST_F(DealLibraryTest, KeyMapsOfTheThreeRuleSets) {
  struct Case {
    DealLibrary library;
    std::string folder, firstKey, firstName, lastKey, lastName;
  };
  const Case cases[] = {
      {DealLibrary::Klondike(SOLDrawType::Draw1), "SOLITAIRE", "D1_000", "SOL_D1_000", "D1_009", "SOL_D1_009"},
      {DealLibrary::Klondike(SOLDrawType::Draw3), "SOLITAIRE", "D3_000", "SOL_D3_000", "D3_009", "SOL_D3_009"},
      {DealLibrary("SPIDER", DealLibrary::MakeKeyMap("SPI", "D1")), "SPIDER", "D1_000", "SPI_D1_000", "D1_009",
       "SPI_D1_009"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.library.Folder(), c.folder);
    // ASSERT stops here on a wrong size, since front() and back() need a list that is not empty.
    ASSERT_EQ(c.library.Keys().size(), 10u);
    EXPECT_EQ(c.library.Keys().front(), std::make_pair(c.firstKey, c.firstName));
    EXPECT_EQ(c.library.Keys().back(), std::make_pair(c.lastKey, c.lastName));
  }
}

TEST_F(DealLibraryTest, StoredNameIsTwoHexDigitsPerCharacterPlusTxt) {
  // The logical name has 10 characters, hence 20 hex digits.
  const std::regex shape("[0-9a-f]{20}\\.txt");
  const std::string stored = DealLibrary::StoredFileName("SOL_D1_000");
  EXPECT_TRUE(std::regex_match(stored, shape)) << stored;
  EXPECT_EQ(stored, UTILS::Encrypt::EncryptName(kKeyName, "SOL_D1_000") + ".txt");
  EXPECT_NE(stored, DealLibrary::StoredFileName("SOL_D1_001"));
  // Another extension replaces .txt: 20 digits plus the 4 characters of .bin make 24.
  EXPECT_EQ(DealLibrary::StoredFileName("SPI_D1_000", ".bin").size(), 24u);
}

TEST_F(DealLibraryTest, LoadsEveryFileInKeyOrder) {
  const DealLibrary library = DealLibrary::Klondike(SOLDrawType::Draw3);
  WriteKlondikeSet(library);
  // Overwrites the fifth file with two records: deal 4 with solution 98, then the two values 7 and
  // 8 with a solution of length 0.
  WriteFile("SOLITAIRE", "SOL_D3_004", {1, 4, 1, 98, 2, 7, 8, 0});
  std::vector<std::string> deals;
  std::unordered_map<std::string, std::string> solutions;
  std::string error;
  ASSERT_TRUE(library.LoadKlondike(deals, solutions, error)) << error;
  // "7,8" stands between "4" and "5": deals keep the order of the files and, inside a file, the
  // order of the records.
  EXPECT_EQ(deals, (std::vector<std::string>{"0", "1", "2", "3", "4", "7,8", "5", "6", "7", "8", "9"}));
  // An empty solution is stored as an empty string. at() would throw if the entry were left out.
  EXPECT_EQ(solutions.at("7,8"), "");
  EXPECT_EQ(solutions.at("9"), "98");
}

TEST_F(DealLibraryTest, BadFilesStopLoadingWithAReasonNamingTheFile) {
  struct Case {
    std::string logicalName;
    std::optional<Bytes> data;  // nullopt: the file is removed
    std::string reason;
  };
  // The first row deletes its file. {52, 1, 2} announces 52 values but holds two. {1, 3, 0, 1, 3,
  // 0} is deal 3 twice, each with an empty solution. {1, 0, 0} is valid by itself but repeats deal
  // 0 of the first file.
  const Case cases[] = {
      {"SOL_D1_006", std::nullopt, "is missing or unreadable"},
      {"SOL_D1_002", Bytes{52, 1, 2}, "is refused: record 0 is truncated"},
      {"SOL_D1_003", Bytes{1, 3, 0, 1, 3, 0}, "is refused: record 1 repeats the deal \"3\""},
      {"SOL_D1_009", Bytes{1, 0, 0}, "is refused: it repeats the deal \"0\" of an earlier file"},
  };
  const DealLibrary library = DealLibrary::Klondike(SOLDrawType::Draw1);
  for (const Case& c : cases) {
    // Writes all ten files again in each round, which repairs the file that the previous case
    // damaged or removed.
    WriteKlondikeSet(library);
    const std::string stored = DealLibrary::StoredFileName(c.logicalName);
    if (c.data) WriteFile("SOLITAIRE", c.logicalName, *c.data);
    else fs::remove(_root / "Assets" / "SOLITAIRE" / stored);
    std::vector<std::string> deals;
    std::unordered_map<std::string, std::string> solutions;
    std::string error;
    eng::ScopedLogCapture log;
    EXPECT_FALSE(library.LoadKlondike(deals, solutions, error));
    EXPECT_NE(error.find(c.logicalName), std::string::npos) << error;
    EXPECT_NE(error.find(stored), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    // The text handed to the caller must also appear in the log, word for word.
    EXPECT_TRUE(log.contains(error));
  }
}

TEST_F(DealLibraryTest, ParserIsPluggableForOtherRecordShapes) {
  // The third argument limits the map to two files, so only 000 and 001 have to exist.
  const DealLibrary library("SPIDER", DealLibrary::MakeKeyMap("SPI", "D1", 2));
  // Three fields per record: {2, 0, 1} is "0,1", {1, 5} is "5" and {1, 0} is "0". In the next file
  // {1, 9} is followed by two empty fields.
  WriteFile("SPIDER", "SPI_D1_000", {2, 0, 1, 1, 5, 1, 0});
  WriteFile("SPIDER", "SPI_D1_001", {1, 9, 0, 0});
  std::vector<std::string> fields;
  std::string error;
  const bool loaded = library.ReadFiles(
      [&](std::span<const std::uint8_t> data, std::string& reason) {
        DealRecordReader reader(data);
        for (int record = 0; !reader.AtEnd(); ++record)
          for (const char* field : {"deal", "solution", "steps"}) {
            std::optional<std::string> text = reader.ReadField(record, field, reason);
            // An empty optional means the field could not be read, and reason then says why. A
            // field of length 0 is valid and arrives as an empty string.
            if (!text) return false;
            fields.push_back(*text);
          }
        return true;
      },
      error);
  EXPECT_TRUE(loaded) << error;
  EXPECT_EQ(fields, (std::vector<std::string>{"0,1", "5", "0", "9", "", ""}));
}

TEST_F(DealLibraryTest, NoFileNameKeyIsAClearFailure) {
  CORE::AppSettings::Install(CORE::AppSettings::Parse("{}", "empty settings"));
  std::string error;
  EXPECT_FALSE(DealLibrary::_GetData("SOLITAIRE", "SOL_D1_000", ".txt", error));
  // SPI or SOL files are not written in this test, so the text matters: it tells a missing key
  // from a missing file.
  EXPECT_NE(error.find("no file-name key"), std::string::npos) << error;
}

}  // namespace
}  // namespace VOK::SOLITAIRE
