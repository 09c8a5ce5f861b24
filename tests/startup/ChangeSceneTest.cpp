/*
 * Checks that a ChangeScene controller leaves the menu by a button tap or by the back key. The
 * button's target "play" stands for the scene name learnt from the gameplay package, while the
 * other controller names its scene outright.
 */
#include <gtest/gtest.h>

#include "shell/FlashPage.h"
#include "tests/startup/StartupFixture.h"

namespace VOK::test {
namespace {

class ChangeSceneTest : public StartupFixture {};

TEST_F(ChangeSceneTest, GoesToTheNamedOrLearntSceneByButtonAndBackKey) {
  writeGoodPackages();
  writePackage("mainmenu", {{"package.json", R"({"scenes": ["scenes/MenuScene.json"]})"},
                            {"scenes/MenuScene.json", R"({"objects": [{"name": "Play", "size": [200, 100],
                              "hitTest": true, "button": true,
                              "controllers": [{"type": "ChangeScene", "params": {"target": "play"}}]},
                             {"name": "Keys", "controllers": [{"type": "ChangeScene",
                              "params": {"scene": "Second", "backKey": true}}]}]})"}});
  auto driver = start();
  // The splash lasts 3 seconds, so 3.1 is just past it.
  driver->advance(3.1);
  ASSERT_EQ(driver->engine().sceneName(), "MenuScene");
  driver->tap(*driver->engine().find("Play"));
  driver->step(1.0f / 60.0f);
  EXPECT_EQ(driver->engine().sceneName(), "PlayScene");

  // The tap has left the menu, so it is loaded again for the back key.
  driver->engine().loadScene("MenuScene");
  driver->step(1.0f / 60.0f);
  driver->pressBack();
  driver->step(1.0f / 60.0f);
  EXPECT_EQ(driver->engine().sceneName(), "Second");
}

}  // namespace
}  // namespace VOK::test
