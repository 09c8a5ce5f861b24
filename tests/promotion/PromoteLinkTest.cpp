/*
 * Checks which addresses of a promoted game the download button passes on to the device. Each case
 * promotes one game with its link, goes from the menu through the promotion button to the popup
 * and taps Download. The opened addresses must then be the link, unchanged, or none at all, and a
 * refusal must be logged.
 */
#include <gtest/gtest.h>

#include "tests/promotion/PromotionScene.h"

namespace cardolia_test {
namespace {

constexpr char kDownload[] = "Canvas/PromotePopup/Window/Panel/Download";

struct PromoteLinkCase {
  const char* name;
  const char* link;
  bool opened;
  // Searched for behind the prefix "Promotion: "; empty for links that open, where it is not read.
  const char* logged;  // a fragment of the log line of a refusal
};

void PrintTo(const PromoteLinkCase& c, std::ostream* out) { *out << c.name; }

class PromoteLinkTest : public PromotionScene, public ::testing::WithParamInterface<PromoteLinkCase> {};

// The store address of a promoted game comes from the web service: only web and store pages
// reach the device.
TEST_P(PromoteLinkTest, TheDownloadButtonOpensOnlyWebAndStoreAddresses) {
  const PromoteLinkCase& c = GetParam();
  Promote({{"Alpha", true, c.link}});
  OpenMenu();
  Tap("Canvas/Promotion/Button");
  driver.advance(0.5);
  Tap(kDownload);
  EXPECT_EQ(Opened(), c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
  if (!c.opened) {
    EXPECT_TRUE(logs.contains(std::string("Promotion: ") + c.logged)) << c.link;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, PromoteLinkTest,
    ::testing::Values(
        PromoteLinkCase{"Https", "https://store.test/apps/details?id=com.maker.alpha", true, ""},
        PromoteLinkCase{"Http", "http://games.test/alpha", true, ""},
        PromoteLinkCase{"StorePage", "market://details?id=com.maker.alpha_2", true, ""},
        PromoteLinkCase{"Script", "javascript:alert(document.cookie)", false, "refused to open \"javascript:"},
        PromoteLinkCase{"LocalFile", "file:///data/data/com.cardolia.games/shared_prefs", false, "refused to open \"file:"},
        PromoteLinkCase{"Intent", "intent://scan/#Intent;scheme=zxing;package=com.evil;end", false, "refused"},
        PromoteLinkCase{"StoreSearch", "market://search?q=pub:Anyone", false, "refused"},
        PromoteLinkCase{"StoreTrailer", "market://details?id=com.maker.alpha&url=file:///x", false, "refused"},
        PromoteLinkCase{"StoreBareName", "market://details?id=alpha", false, "refused"},
        PromoteLinkCase{"SchemeCase", "HTTPS://store.test/alpha", false, "refused"},
        PromoteLinkCase{"Space", "https://store.test/al pha", false, "refused"},
        PromoteLinkCase{"ControlCharacter", "https://store.test/\nalpha", false, "refused to open \"https://store.test/?alpha"},
        PromoteLinkCase{"Empty", "", false, "no address to open"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cardolia_test
