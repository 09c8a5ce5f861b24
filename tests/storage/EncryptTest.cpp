/*
 * Checks two XOR scramblers. ApplyCipher works in place on file bytes, covering the stretch up to
 * the key's length in full and only scattered bytes after it; DecryptFile reads a file through the
 * platform and applies it. EncryptName turns a name into hexadecimal digits, one UTF-16 unit at a
 * time. The file key is static and shared by the tests, so those that call DecryptFile set it
 * themselves first.
 */
#include "storage/Encrypt.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/ScopedLogCapture.h"
#include "tests/storage/TestFolder.h"

namespace VOK::UTILS {
namespace {

// 124 distinct non-zero bytes, so every scrambled position shows.
std::vector<std::uint8_t> DistinctKey() {
  std::vector<std::uint8_t> key(124);
  for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(i + 1);
  return key;
}

// The two UTF-8 bytes c4 ac are the single character U+012C, stored low byte first as 2c 01. Three
// characters therefore give six key bytes.
TEST(EncryptTest, InitializeStoresUtf16LittleEndianBytes) {
  Encrypt::Initialize("Ab\xc4\xac", "");
  EXPECT_EQ(Encrypt::KeyDecryptFile, (std::vector<std::uint8_t>{0x41, 0, 0x62, 0, 0x2c, 0x01}));
  EXPECT_TRUE(Encrypt::KeyDecryptMiniFile.empty());
}

TEST(EncryptTest, PastTheKeyOnlySparsePositionsAreScrambled) {
  // XOR with zero leaves the key byte itself, so the data afterwards shows which key byte was used
  // where, and a zero marks an untouched position.
  eng::Bytes data(130, 0);
  ASSERT_TRUE(Encrypt::ApplyCipher(data, DistinctKey()));
  for (std::size_t i = 0; i < 124; ++i) EXPECT_EQ(data[i], i + 1) << i;
  for (std::size_t i = 124; i < 130; ++i) {
    const int expected = i == 124 ? 1 : i == 129 ? 6 : 0;  // key bytes 124 % 124 and 129 % 124
    EXPECT_EQ(data[i], expected) << i;
  }
}

// All ten bytes lie within the key's length, so none is skipped: the first becomes 0xFF ^ 1, which
// is 0xFE.
TEST(EncryptTest, FileShorterThanKeyIsScrambledInFull) {
  eng::Bytes data(10, 0xFF);
  Encrypt::ApplyCipher(data, DistinctKey());
  for (std::size_t i = 0; i < data.size(); ++i) EXPECT_EQ(data[i], 0xFF ^ (i + 1));
}

TEST(EncryptTest, CipherIsItsOwnInverse) {
  // The lengths lie around the 124-byte key: none, below, equal, one past it and far beyond, so
  // both the full and the sparse stretch are undone.
  for (std::size_t length : {0u, 7u, 124u, 125u, 1000u, 4099u}) {
    eng::Bytes original(length);
    for (std::size_t i = 0; i < length; ++i) original[i] = static_cast<std::uint8_t>(i * 31 + 7);
    eng::Bytes data = original;
    Encrypt::ApplyCipher(data, DistinctKey());
    // Without bytes there is nothing to change, so the inequality would fail at length 0.
    if (length > 0) {
      EXPECT_NE(data, original);
    }
    Encrypt::ApplyCipher(data, DistinctKey());
    EXPECT_EQ(data, original) << length;
  }
}

// A refused call must leave the data as it was, not partly scrambled.
TEST(EncryptTest, EmptyKeyIsRefused) {
  eng::Bytes data{1, 2, 3};
  EXPECT_FALSE(Encrypt::ApplyCipher(data, {}));
  EXPECT_EQ(data, (eng::Bytes{1, 2, 3}));
}

TEST(EncryptTest, DecryptFileReadsThroughThePlatformAndLeavesTheFileAlone) {
  cardolia_test::TestFolder folder;
  Encrypt::KeyDecryptFile = DistinctKey();
  const eng::Bytes plain{10, 20, 30, 40};
  eng::Bytes scrambled = plain;
  // Because the cipher undoes itself, applying it to plain bytes produces the file that
  // DecryptFile expects.
  Encrypt::ApplyCipher(scrambled, Encrypt::KeyDecryptFile);
  ASSERT_TRUE(eng::Platform::files().writeFile(folder.file("pack.up"), scrambled));

  EXPECT_EQ(Encrypt::DecryptFile(folder.file("pack.up")), plain);
  EXPECT_EQ(eng::Platform::files().readFile(folder.file("pack.up")), scrambled);

  ASSERT_TRUE(eng::Platform::files().writeFile(folder.file("empty.up"), {}));
  // An empty file is a success with no bytes, which callers can tell apart from the empty optional
  // of a failure.
  const auto empty = Encrypt::DecryptFile(folder.file("empty.up"));
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
}

TEST(EncryptTest, DecryptFileFailsWithALogLine) {
  cardolia_test::TestFolder folder;
  eng::ScopedLogCapture capture;
  Encrypt::KeyDecryptFile = DistinctKey();
  EXPECT_FALSE(Encrypt::DecryptFile(folder.file("missing.up")).has_value());
  EXPECT_TRUE(capture.contains("missing.up"));

  ASSERT_TRUE(eng::Platform::files().writeFile(folder.file("pack.up"), {1, 2}));
  // The file exists this time, so the missing key is the only possible cause of the second
  // failure.
  Encrypt::KeyDecryptFile.clear();
  EXPECT_FALSE(Encrypt::DecryptFile(folder.file("pack.up")).has_value());
  EXPECT_TRUE(capture.contains("no data key"));
}

TEST(EncryptTest, EncryptNameShapes) {
  struct Case {
    const char* key;
    const char* data;
    const char* expected;
  };
  // A unit is XORed with the key unit at its position, the key starting over at its end, and
  // written in at least two digits. In the third case from the top of the non-trivial ones, c
  // meets a again: 0x63 ^ 0x61 is 02. The pair d83c dca1 in the last case, each XORed with Z
  // (0x5a), gives d866 and dcfb.
  const Case cases[] = {
      {"k", "", ""},
      {"ab", "ab", "0000"},
      {"a", "k", "0a"},                     // 0x61 ^ 0x6b: two digits with a leading zero
      {"ab", "abc", "000002"},              // the key is cycled
      {"a", "\xc4\xac", "14d"},             // U+012C ^ 0x61: three digits
      {"Z", "\xf0\x9f\x82\xa1", "d866dcfb"},  // a surrogate pair scrambles as two units
  };
  for (const auto& c : cases) EXPECT_EQ(Encrypt::EncryptName(c.key, c.data), c.expected) << c.data;
}

// Two ASCII values XORed stay below 0x80, so two digits are enough: ten characters give twenty.
TEST(EncryptTest, AsciiNameGivesTwoLowercaseDigitsPerCharacter) {
  const std::string name = Encrypt::EncryptName("x9_Key", "SOL_D1_000");
  EXPECT_EQ(name.size(), 20u);
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(EncryptTest, EmptyNameKeyIsRefusedWithALogLine) {
  eng::ScopedLogCapture capture;
  EXPECT_EQ(Encrypt::EncryptName("", "mainmenu"), "");
  EXPECT_TRUE(capture.contains("empty key"));
}

}  // namespace
}  // namespace VOK::UTILS
