/*
 * Installs settings parsed from a JSON text and checks what GameConfig returns for them, then
 * installs empty settings and checks what it falls back to.
 */
#include "shell/GameConfig.h"

#include <gtest/gtest.h>

#include "engine/platform/ScopedLogCapture.h"
#include "storage/AppSettings.h"

namespace VOK {
namespace {

TEST(GameConfigTest, CipherKeysAndLinksComeFromTheInstalledSettings) {
  // Both keys are joined from two parts split at different points: 32 + 30 characters for the
  // first, 32 + 30 from the swapped letters for the second. Distinct letters make a wrong order of
  // the parts visible.
  const std::string part1(32, 'p'), part2(30, 'q');
  const std::string document = R"({"KEY_DATA_PART_1":")" + part1 + R"(","KEY_DATA_PART_2":")" + part2 +
                               R"(","KEY_NAME_PART_1":")" + part2 + "xy" + R"(","KEY_NAME_PART_2":")" +
                               part1.substr(2) + R"(","KEY_LINK_RATE_ANDROID":"https://rate.test/a",)" +
                               R"("StreamingAssetsFolder":"Lib/Deals"})";
  eng::ScopedLogCapture quiet;  // the absent links are logged
  CORE::AppSettings::Install(CORE::AppSettings::Parse(document, "test"));
  EXPECT_EQ(GameConfig::KEY_DATA(), part1 + part2);
  EXPECT_EQ(GameConfig::KEY_NAME(), part2 + "xy" + part1.substr(2));
  EXPECT_EQ(GameConfig::KEY_DATA_PART_1(), part1);
  EXPECT_EQ(GameConfig::KEY_LINK::KEY_LINK_RATE_ANDROID(), "https://rate.test/a");
  EXPECT_EQ(GameConfig::KEY_LINK::KEY_LINK_MORE_GAME().size(), 6u);
  EXPECT_EQ(GameConfig::StreamingAssetsFolder(), "Lib/Deals");

  // Replacing the settings has to change the answers at once, so GameConfig may not hold on to
  // values read earlier.
  CORE::AppSettings::Install(CORE::AppSettings());
  EXPECT_EQ(GameConfig::KEY_NAME(), "");
  EXPECT_EQ(GameConfig::StreamingAssetsFolder(), "StreamingAssets");
}

}  // namespace
}  // namespace VOK
