/*
 * Runs a start-up against a loopback service, then opens the menu and taps through the promotion
 * popup to see which links reach the device. The service has to be started before start-up, and
 * start-up has to finish before the menu is opened, because the button shows the games that
 * start-up collected. The helpers step the engine in fixed frames, so a wait is a number of frames
 * and not real time.
 */
#include <gtest/gtest.h>

#include "engine/content/AssetStore.h"
#include "engine/ports/HeadlessDevice.h"
#include "engine/scene/SceneObject.h"
#include "tests/promotion/PromotionScene.h"
#include "tests/web/ExchangeFixture.h"
#include "web/SOLShowGameOther.h"
#include "web/WebConfig.h"

namespace cardolia_test {
namespace {

constexpr float kFrame = 0.05f;

// The promotion button in the menu of a run whose start-up exchanged with the reference
// service over loopback: the service's own games, pictures and addresses.
class PromotionExchangeTest : public ExchangeFixture {
 protected:
  static constexpr char kCatalogue[] = R"json({"Games": [
      {"GameName": "Lure", "Picture": "Pyramid.png", "LinkAndroid": "javascript:alert(document.cookie)",
       "Description": "Looks like a game"},
      {"GameName": "Meadow", "Picture": "FreeCell.png", "LinkAndroid": "https://cardolia.example/games/meadow",
       "Description": "A game in the meadow"}]})json";

  // The store installed by OpenMenu is global, so it is taken out again here, before the base
  // fixture is destroyed.
  ~PromotionExchangeTest() override { eng::AssetStore::install(nullptr); }

  void OpenMenu() {
    eng::AssetStore::install(std::make_shared<eng::AssetStore>());
    RegisterMenuScene(*engine);
    engine->setScreenSize(720, 1280);
    engine->loadScene("MainMenu");
    Run(1.0);
  }
  // Run(1.0) steps 20 frames of 0.05 s, Run(0.5) steps 10.
  void Run(double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) engine->frame(kFrame);
  }
  void Tap(const std::string& path) {
    eng::SceneObject* target = engine->find(path);
    // The assertion leaves just this helper: a missing object is reported and the test goes on
    // without the tap.
    ASSERT_NE(target, nullptr) << path;
    const eng::Vec2 at = engine->view().worldToScreen(target->worldPosition());
    engine->input().pointerDown(at);
    engine->input().pointerUp(at);
    engine->frame(kFrame);
  }
  // Opens the promotion popup from the button and presses its download button.
  void PressDownload() {
    Tap("Canvas/Promotion/Button");
    Run(0.5);
    Tap("Canvas/PromotePopup/Window/Panel/Download");
    // Closing the popup lets a second call start again from the menu button.
    Tap("Canvas/PromotePopup/Window/Panel/Close");
    Run(0.5);
  }
  std::string Showing() { return engine->find("Canvas/Promotion")->getComponent<VOK::CORE::SOLShowGameOther>()->TagGame(); }
  const std::vector<std::string>& Opened() { return static_cast<eng::HeadlessDevice&>(engine->device()).openedUrls(); }
};

TEST_F(PromotionExchangeTest, TheServiceGamesAreShownInTurnAndOnlyTheirWebAddressIsOpened) {
  StartService(std::string(kCatalogue));
  ASSERT_NE(RunStartUp(Settings()), nullptr);
  ASSERT_EQ(PromotedNames(), (std::vector<std::string>{"Lure", "Meadow"}));
  OpenMenu();
  eng::SceneObject& button = *engine->find("Canvas/Promotion/Button");
  ASSERT_TRUE(button.activeInHierarchy());
  ASSERT_EQ(Showing(), "Lure");
  EXPECT_EQ(button.sprite(), "promote/Lure");
  EXPECT_NE(eng::AssetStore::current().sprite("promote/Lure"), nullptr);

  PressDownload();
  // The first game's link is no web address, so the press is logged as refused and nothing reaches
  // the device.
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(run->log().contains("Promotion: refused to open \"javascript:alert(document.cookie)\""));

  Run(VOK::CORE::SOLShowGameOther::kShowSeconds);
  ASSERT_EQ(Showing(), "Meadow");
  EXPECT_EQ(button.sprite(), "promote/Meadow");
  PressDownload();
  // The list has grown since the start of the test, so a single entry also shows that the first
  // link was never opened later.
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://cardolia.example/games/meadow"});
  EXPECT_EQ(http->countContaining(".png"), 2) << "the pictures are fetched once, not again at every turn";
}

}  // namespace
}  // namespace cardolia_test
