/*
 * Loads the play scene through the start-up fixture and checks what its controller provides: the
 * board of the chosen game, the canvas, the celebration shapes and the reference resolution. The
 * game is read from the DataGameManager singleton, so it has to be set before the scene loads. The
 * controller is reached through CurrentInstance, which is null outside the play scene.
 */
#include <gtest/gtest.h>

#include "engine/platform/ScopedLogCapture.h"
#include "shell/AllGameController.h"
#include "shell/DataGameManager.h"
#include "shell/FlashPage.h"
#include "tests/startup/StartupFixture.h"

namespace VOK::test {
namespace {

class AllGameControllerTest : public StartupFixture {
 protected:
  // Writes the packages, starts the engine, picks the game and then loads the scene; the single
  // step brings the scene up with its board built. The caller must keep the returned driver, since
  // it owns the engine and the objects under test.
  std::unique_ptr<eng::HeadlessDriver> openPlay(Game game, int width = 720, int height = 1280) {
    writeGoodPackages();
    auto driver = start(width, height);
    DataGameManager::Instance().SetGame(game);
    driver->engine().loadScene(FlashPage::ScenePlay);
    driver->step(1.0f / 60.0f);
    return driver;
  }
};

TEST_F(AllGameControllerTest, BuildsTheChosenGamesBoardFillingTheCanvas) {
  // FreeCell is expected on the Spider board: the fixture's play scene names a template for
  // Solitaire and for Spider, and none for FreeCell.
  const std::pair<Game, const char*> cases[] = {
      {Game::SOLITAIRE, "Solitaire"}, {Game::SPIDER, "Spider"}, {Game::FREECELL, "Spider"}};
  for (const auto& [game, board] : cases) {
    auto driver = openPlay(game);
    AllGameController* controller = AllGameController::CurrentInstance();
    ASSERT_NE(controller, nullptr);
    eng::SceneObject* built = controller->GamePlaying();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), board);
    EXPECT_EQ(built->parent(), driver->engine().find("MainCanvas"));
    EXPECT_TRUE(built->stretch());
    EXPECT_EQ(built->localPosition(), eng::Vec2(0, 0));
    // The title comes from the fixture's template, so finding it shows that the template's
    // contents were built and not just an empty object with the right name.
    EXPECT_NE(built->find("Title"), nullptr);
    EXPECT_EQ(controller->game, game);
    // The singleton outlives the driver, so the choice is put back before the next round and
    // before later tests.
    DataGameManager::Instance().SetGame(Game::SOLITAIRE);
  }
}

TEST_F(AllGameControllerTest, HandsOutTheCanvasAndTheCelebrationShapesInOrder) {
  auto driver = openPlay(Game::SOLITAIRE);
  AllGameController* controller = AllGameController::CurrentInstance();
  ASSERT_NE(controller, nullptr);
  // The canvas handed out is the child named Canvas, not the MainCanvas that holds the board.
  EXPECT_EQ(controller->GetCanvas(), driver->engine().find("MainCanvas/Canvas"));
  const char* shapes[] = {"Star", "Heart", "Square", "Circle"};
  // The index follows the order of the effectWin list in the scene's parameters, and an index
  // outside it, 4 or -1 here, gives null.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(controller->GetEffectWin(i)->name(), shapes[i]);
  EXPECT_EQ(controller->GetEffectWin(4), nullptr);
  EXPECT_EQ(controller->GetEffectWin(-1), nullptr);
  EXPECT_EQ(&controller->GetCamera(), &driver->engine().view());
}

TEST_F(AllGameControllerTest, KeepsTheReferenceResolutionWithTheOrientation) {
  auto driver = openPlay(Game::SPIDER, 1280, 720);
  AllGameController* controller = AllGameController::CurrentInstance();
  ASSERT_NE(controller, nullptr);
  const eng::View& view = driver->engine().view();
  EXPECT_EQ(view.matchMode(), eng::MatchMode::Expand);
  EXPECT_EQ(controller->GetResolution(), Resolution::Landscape);
  EXPECT_EQ(view.referenceResolution(), eng::Vec2(1280, 720));
  // Landscape needs a width greater than the height, so 800x800 counts as portrait. The reference
  // stays at 1280x720 or 720x1280 whatever the window measures: 1400x900 still gets 1280x720.
  const std::pair<eng::Vec2, Resolution> turns[] = {{{720, 1280}, Resolution::Portrait},
                                                    {{800, 800}, Resolution::Portrait},
                                                    {{1400, 900}, Resolution::Landscape}};
  for (const auto& [size, resolution] : turns) {
    driver->resize(static_cast<int>(size.x), static_cast<int>(size.y));
    EXPECT_EQ(controller->GetResolution(), resolution);
    EXPECT_EQ(view.referenceResolution(), resolution == Resolution::Landscape ? eng::Vec2(1280, 720) : eng::Vec2(720, 1280));
  }
}

// Code that asks for the current instance has to allow for null once another scene has replaced
// the play scene.
TEST_F(AllGameControllerTest, IsTheCurrentInstanceOnlyWhileThePlaySceneIsUp) {
  auto driver = openPlay(Game::SOLITAIRE);
  EXPECT_NE(AllGameController::CurrentInstance(), nullptr);
  driver->engine().loadScene(FlashPage::SceneMenu);
  driver->step(1.0f / 60.0f);
  EXPECT_EQ(AllGameController::CurrentInstance(), nullptr);
}

TEST_F(AllGameControllerTest, AMissingTemplateIsLoggedAndLeavesNoBoard) {
  writeGoodPackages();
  // Replaces the good gameplay package with one whose scene asks for a template that the package
  // does not hold.
  writePackage("gameplay", {{"package.json", R"({"scenes": ["scenes/PlayScene.json"]})"},
                            {"scenes/PlayScene.json", R"({"objects": [{"name": "MainCanvas", "canvas": true},
                              {"name": "Root", "controllers": [{"type": "AllGameController",
                               "params": {"mainCanvas": "MainCanvas", "solitaire": "Nowhere"}}]}]})"}});
  auto driver = start();
  eng::ScopedLogCapture log;
  driver->engine().loadScene(FlashPage::ScenePlay);
  driver->step(1.0f / 60.0f);
  // The controller itself survives the failure; only its board is null.
  ASSERT_NE(AllGameController::CurrentInstance(), nullptr);
  EXPECT_EQ(AllGameController::CurrentInstance()->GamePlaying(), nullptr);
  EXPECT_TRUE(log.contains("cannot build the board template Nowhere"));
}

}  // namespace
}  // namespace VOK::test
