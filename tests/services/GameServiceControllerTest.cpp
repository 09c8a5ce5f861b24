/*
 * Checks which scores the controller sends to which leaderboard, using a headless board service
 * that records submissions. Scores are placed in the saved data through the fixture, the
 * controller picks the best of a game's variants, and the recorded list is compared as a whole, so
 * an extra submission fails as well. Being signed in is a condition for sending, which is why the
 * tests set it first.
 */
#include "services/GameServiceController.h"

#include <vector>

#include "ServiceFixture.h"
#include "storage/AppSettings.h"

namespace VOK {
namespace {

using Submission = eng::HeadlessLeaderboardService::Submission;

class GameServiceControllerTest : public ServiceFixture {
 protected:
  GameServiceController& Controller() {
    GameServiceController* controller = GameServiceController::Instance();
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns a reference.
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
};

TEST_F(GameServiceControllerTest, IsOnePersistentServiceOnItsNamedObject) {
  GameServiceController& controller = Controller();
  EXPECT_EQ(controller.object().name(), "SOLGameService");
  EXPECT_TRUE(controller.object().persistent());
  EXPECT_EQ(GameServiceController::Instance(), &controller);
}

struct SolitaireCase {
  int oneCard, threeCard, submitted;
};

TEST_F(GameServiceControllerTest, KlondikeSubmitsTheBetterOfTheTwoDrawRules) {
  boards->setSignedIn(true);
  // Each draw rule wins once, then come a tie and no score at all; even 0 is submitted.
  for (const SolitaireCase& c : std::vector<SolitaireCase>{{1200, 1500, 1500}, {1500, 1200, 1500}, {800, 800, 800}, {0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.oneCard << "/" << c.threeCard);
    // The recorded list grows with each submission, so it is emptied to leave one entry per case.
    boards->clearSubmissions();
    SetSolitaireScores(c.oneCard, c.threeCard);
    Controller().SubmitScore(Game::SOLITAIRE);
    EXPECT_EQ(boards->submissions(), (std::vector<Submission>{{kSolitaireBoard, c.submitted}}));
  }
}

struct SpiderCase {
  int one, two, four, submitted;
};

TEST_F(GameServiceControllerTest, SpiderSubmitsTheBestOfTheThreeSuitCounts) {
  boards->setSignedIn(true);
  // The best score stands in the second, first and third place in turn, so leaving out a suit
  // count would fail a case; the last is a tie.
  for (const SpiderCase& c : std::vector<SpiderCase>{{0, 900, 400, 900}, {700, 300, 100, 700}, {10, 20, 30, 30}, {5, 5, 5, 5}}) {
    SCOPED_TRACE(testing::Message() << c.one << "/" << c.two << "/" << c.four);
    boards->clearSubmissions();
    SetSpiderScores(c.one, c.two, c.four);
    Controller().SubmitScore(Game::SPIDER);
    EXPECT_EQ(boards->submissions(), (std::vector<Submission>{{kSpiderBoard, c.submitted}}));
  }
}

TEST_F(GameServiceControllerTest, NothingIsSubmittedWhileSignedOutOrForAGameWithoutABoard) {
  SetSolitaireScores(1200, 1500);
  SetSpiderScores(0, 900, 400);
  // Nobody is signed in yet, so both games are turned down although they have scores and boards.
  for (Game game : {Game::SOLITAIRE, Game::SPIDER}) Controller().SubmitScore(game);
  Controller().LoginResult(false);
  // Signed in from here on, so the missing board is the one reason left for nothing being sent.
  boards->setSignedIn(true);
  Controller().SubmitScore(Game::FREECELL);
  EXPECT_TRUE(boards->submissions().empty());
}

TEST_F(GameServiceControllerTest, ASuccessfulSignInSubmitsKlondikeThenSpider) {
  SetSolitaireScores(1200, 1500);
  SetSpiderScores(0, 900, 400);
  boards->setSignedIn(true);
  Controller().LoginResult(true);
  // The order counts in this comparison: Klondike with the better of 1200 and 1500, then Spider
  // with the best of 0, 900 and 400.
  EXPECT_EQ(boards->submissions(), (std::vector<Submission>{{kSolitaireBoard, 1500}, {kSpiderBoard, 900}}));
}

TEST_F(GameServiceControllerTest, BoardIdentifiersAreSettingsWithBuiltInFallbacks) {
  EXPECT_EQ(GameServiceController::LeaderBoardId(Game::SOLITAIRE), kSolitaireBoard);
  EXPECT_EQ(GameServiceController::LeaderBoardId(Game::SPIDER), kSpiderBoard);
  EXPECT_EQ(GameServiceController::LeaderBoardId(Game::FREECELL), "");

  // Settings without entries bring out the fallbacks. They are checked for being present and
  // different, so their exact text may change.
  CORE::AppSettings::Install(CORE::AppSettings::Parse("{}", "test"));
  EXPECT_FALSE(GameServiceController::LeaderBoardId(Game::SOLITAIRE).empty());
  EXPECT_NE(GameServiceController::LeaderBoardId(Game::SOLITAIRE), GameServiceController::LeaderBoardId(Game::SPIDER));
}

// Reads the real settings file, so removing a board's entry or giving both games the same one
// fails here.
TEST(GameServiceSettings, TheShippedSettingsNameBothBoards) {
  eng::ScopedLogCapture quiet;
  // The path is joined by the compiler, which needs CARDOLIA_SOURCE_DIR to be a string literal.
  const auto settings = CORE::AppSettings::Load(CARDOLIA_SOURCE_DIR "/data/settings.json");
  const std::string solitaire = settings.GetText(GameServiceController::kSolitaireBoardSetting);
  const std::string spider = settings.GetText(GameServiceController::kSpiderBoardSetting);
  EXPECT_FALSE(solitaire.empty());
  EXPECT_FALSE(spider.empty());
  EXPECT_NE(solitaire, spider);
}

}  // namespace
}  // namespace VOK
