/*
 * Checks how the application settings are read from JSON and what replaces a value that cannot be
 * used. ValidDocument is the common starting point: one test reads it unchanged, and another
 * breaks one member at a time and compares the result with the unbroken reading. Parse works on
 * text and Load on a file, and both report problems through the log and IsComplete instead of
 * failing. The last test holds the shipped settings file to the same rules.
 */
#include "storage/AppSettings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/ScopedLogCapture.h"
#include "tests/storage/TestFolder.h"

namespace VOK::CORE {
namespace {

// nlohmann::json turns a brace list into an object when every element is a pair that starts with a
// string, and into an array otherwise. So the whole is an object, while the six links form an
// array. Both keys come to 62 characters: 32 and 30 for the data key, 32 and 29 plus an underscore
// for the name key.
nlohmann::json ValidDocument() {
  return {
      {"ApplicationIdentifier", "org.example.test"},
      {"KEY_DATA_PART_1", std::string(32, 'd')},
      {"KEY_DATA_PART_2", std::string(30, 'D')},
      {"KEY_NAME_PART_1", std::string(32, 'n')},
      {"KEY_NAME_PART_2", std::string(29, 'N') + "_"},
      {"KEY_LINK_RATE_ANDROID", "https://a.test/rate"},
      {"KEY_LINK_RATE_IOS", "https://i.test/rate"},
      {"KEY_LINK_FACEBOOK", "https://f.test/page"},
      {"KEY_LINK_MORE_GAME", {"https://m.test/1", "https://m.test/2", "https://m.test/3", "https://m.test/4",
                              "https://m.test/5", "https://m.test/6"}},
      {"StreamingAssetsFolder", "Deals"},
      {"WebAddress", "https://ws.test/dmob/"},
  };
}

TEST(AppSettingsTest, ValidDocumentIsReadCompletely) {
  const AppSettings settings = AppSettings::Parse(ValidDocument().dump(), "test");
  EXPECT_TRUE(settings.IsComplete());
  EXPECT_EQ(settings.ApplicationIdentifier(), "org.example.test");
  // The two parts are joined in order, first part first.
  EXPECT_EQ(settings.KeyData(), std::string(32, 'd') + std::string(30, 'D'));
  EXPECT_EQ(settings.KeyName(), std::string(32, 'n') + std::string(29, 'N') + "_");
  EXPECT_EQ(settings.LinkMoreGame().at(5), "https://m.test/6");
  EXPECT_EQ(settings.StreamingAssetsFolder(), "Deals");
  EXPECT_EQ(settings.GetText("WebAddress"), "https://ws.test/dmob/");
  // A member that is not in the document gives the caller's fallback.
  EXPECT_EQ(settings.GetText("Absent", "x"), "x");
}

// An absent file and one cut off inside its first member name must end alike: empty keys, and
// built-in values for the rest.
TEST(AppSettingsTest, MissingOrMalformedFileFallsBackWithALogLine) {
  cardolia_test::TestFolder folder;
  ASSERT_TRUE(eng::Platform::files().writeFile(folder.file("broken.json"), {'{', '"', 'K'}));
  for (const char* name : {"absent.json", "broken.json"}) {
    // A new capture per round, so the file name found in the log belongs to this round.
    eng::ScopedLogCapture capture;
    const AppSettings settings = AppSettings::Load(folder.file(name));
    EXPECT_TRUE(capture.contains(name));
    EXPECT_FALSE(settings.IsComplete());
    EXPECT_TRUE(settings.KeyData().empty());
    EXPECT_TRUE(settings.KeyName().empty());
    EXPECT_EQ(settings.ApplicationIdentifier(), "com.cardolia.games");
    EXPECT_EQ(settings.StreamingAssetsFolder(), "StreamingAssets");
    EXPECT_EQ(settings.LinkMoreGame().size(), 6u);
  }
}

TEST(AppSettingsTest, UnusableValuesAreReplacedOneByOne) {
  struct Case {
    const char* member;
    nlohmann::json value;
  };
  // The first entry is one character short of 32. The second has the right length of 30 but
  // contains a hyphen, which is not accepted, whereas the underscore in the valid name key is. The
  // number 42 has the wrong type, and the one-link list has too few entries.
  const Case cases[] = {
      {"KEY_DATA_PART_1", std::string(31, 'd')},
      {"KEY_DATA_PART_2", std::string(29, 'D') + "-"},
      {"KEY_NAME_PART_2", 42},
      {"StreamingAssetsFolder", "../../etc"},
      {"StreamingAssetsFolder", "/tmp"},
      {"KEY_LINK_RATE_ANDROID", "javascript:alert(1)"},
      {"KEY_LINK_MORE_GAME", {"https://m.test/1"}},
      {"ApplicationIdentifier", "com/evil"},
  };
  const AppSettings valid = AppSettings::Parse(ValidDocument().dump(), "test");
  for (const auto& c : cases) {
    nlohmann::json document = ValidDocument();
    document[c.member] = c.value;
    eng::ScopedLogCapture capture;
    const AppSettings settings = AppSettings::Parse(document.dump(), "test");
    EXPECT_FALSE(settings.IsComplete()) << c.member;
    EXPECT_TRUE(capture.contains(c.member)) << c.member;
    const std::string member = c.member;
    // Only the broken value falls back; a broken key part empties that whole key.
    EXPECT_EQ(settings.KeyData().empty(), member.rfind("KEY_DATA", 0) == 0) << c.member;
    // With KEY_NAME_PART_2 broken the name key is empty although its first part was good, and the
    // data key stays filled. A half key is not kept.
    EXPECT_EQ(settings.KeyName().empty(), member.rfind("KEY_NAME", 0) == 0) << c.member;
    if (member == "StreamingAssetsFolder") {
      EXPECT_EQ(settings.StreamingAssetsFolder(), "StreamingAssets");
    }
    if (member == "ApplicationIdentifier") {
      EXPECT_EQ(settings.ApplicationIdentifier(), "com.cardolia.games");
    }
    // The comparison is skipped just for the case that breaks the links; even then the size check
    // below expects six.
    if (member != "KEY_LINK_MORE_GAME") {
      EXPECT_EQ(settings.LinkMoreGame(), valid.LinkMoreGame());
    }
    EXPECT_EQ(settings.LinkMoreGame().size(), 6u);
  }
}

TEST(AppSettingsTest, ShippedSettingsFileIsComplete) {
  // Read with a plain stream and given to Parse, so this test does not depend on the platform's
  // file system.
  std::ifstream in(std::string(CARDOLIA_SOURCE_DIR) + "/data/settings.json");
  std::stringstream text;
  text << in.rdbuf();
  eng::ScopedLogCapture capture;
  const AppSettings settings = AppSettings::Parse(text.str(), "data/settings.json");
  EXPECT_TRUE(settings.IsComplete()) << (capture.lines().empty() ? "" : capture.lines().front());
  // 62 is the sum of 32 and 30, so both parts were accepted.
  EXPECT_EQ(settings.KeyData().size(), 62u);
  EXPECT_EQ(settings.KeyName().size(), 62u);
  // The built-in fallback identifier must equal the shipped one, or a lost settings file
  // would hide every stored preference behind different keys.
  EXPECT_EQ(settings.ApplicationIdentifier(), AppSettings().ApplicationIdentifier());
}

}  // namespace
}  // namespace VOK::CORE
