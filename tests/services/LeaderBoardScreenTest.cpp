/*
 * Opens the leaderboard popup through the same service interface the menu uses and reads back what
 * its rows show. Scores go into a headless board service, the screen fills its rows from the board
 * of the chosen tab, and Lines turns the visible rows into plain values to compare. The current
 * service and the chosen game are global, so the fixture sets up the first and puts both back at
 * the end.
 */
#include "services/LeaderBoardScreen.h"

#include "ServiceFixture.h"
#include "services/GameServiceLeaderBoard.h"
#include "shell/DataGameManager.h"
#include "shell/PopupManager.h"

namespace VOK {
namespace {

using Submission = eng::HeadlessLeaderboardService::Submission;

class LeaderBoardScreenTest : public ServiceFixture {
 protected:
  LeaderBoardScreenTest() {
    GameServiceLeaderBoard::Install();
    // An empty scene is enough, since the screen is made when the leaderboards are shown.
    driver.engine().scenes().add("Menu", [](eng::Engine&) {});
    driver.engine().loadScene("Menu");
    driver.step(0.016f);
  }
  ~LeaderBoardScreenTest() override {
    LeaderBoardService::SetCurrent(nullptr);
    // The chosen game decides which tab opens first, so a test that picked Spider must not pass it
    // on.
    DataGameManager::Instance().SetGame(Game::SOLITAIRE);
  }

  LeaderBoardService& Menu() { return *LeaderBoardService::Current(); }
  // Opens the screen as the menu does once signed in, and lets it finish opening.
  LeaderBoardScreen& Open() {
    Menu().ShowLeaderBoards();
    driver.advance(0.5);
    auto* screen = driver.engine().findComponent<LeaderBoardScreen>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  eng::SceneObject& Part(LeaderBoardScreen& screen, const std::string& path) {
    eng::SceneObject* part = screen.object().find(path);
    EXPECT_NE(part, nullptr) << path;
    return *part;
  }
  struct Line {
    std::string rank, name, score;
    bool local;
    bool operator==(const Line&) const = default;
    // Lets GoogleTest print a row in readable form when two lists differ.
    friend void PrintTo(const Line& l, std::ostream* os) {
      *os << l.rank << " " << l.name << " " << l.score << (l.local ? " (local)" : "");
    }
  };
  static std::vector<Line> Lines(const LeaderBoardScreen& screen) {
    std::vector<Line> lines;
    for (const LeaderBoardRow& row : screen.GetParts().rows) {
      // Rows without an entry are hidden and not removed, so they are left out here.
      if (!row.row->activeInHierarchy()) continue;
      // A row shows either a medal or a number. The word "medal" stands for the first, so the text
      // of a hidden number is never compared.
      const std::string rank = row.medal->activeSelf() ? "medal" : row.rank->text()->value();
      // The player's own row is told apart by its tint alone.
      lines.push_back({rank, row.name->text()->value(), row.score->text()->value(), row.row->tint() == LeaderBoardScreen::kLocalRowTint});
    }
    return lines;
  }
  static std::size_t OpenPopups() { return PopupManager::Instance()->CountPopupShowing(); }
};

TEST_F(LeaderBoardScreenTest, SigningInThroughTheMenuSubmitsBothGames) {
  SetSolitaireScores(1200, 1500);
  SetSpiderScores(0, 900, 400);
  bool reported = false;
  // The result is checked right after the call, so the callback has to run before SignIn returns.
  Menu().SignIn([&](bool success) { reported = success; });
  EXPECT_TRUE(reported);
  EXPECT_TRUE(Menu().IsSignedIn());
  EXPECT_EQ(boards->submissions(), (std::vector<Submission>{{kSolitaireBoard, 1500}, {kSpiderBoard, 900}}));

  boards->clearSubmissions();
  boards->setSignedIn(false);
  boards->setSignInResult(false);
  Menu().SignIn([&](bool success) { reported = success; });
  // The flag was still true from the first sign-in, so false proves that the callback ran again
  // with the failure.
  EXPECT_FALSE(reported);
  EXPECT_TRUE(boards->submissions().empty());
}

TEST_F(LeaderBoardScreenTest, ListsTheBoardOfEachTabBestFirst) {
  boards->setSignedIn(true);
  // This goes in as the signed-in player's score and comes out as Ann's marked row; the others are
  // added under their own names.
  boards->submitScore(kSolitaireBoard, 1500);
  for (const auto& [name, score] : std::vector<std::pair<std::string, int>>{{"Bob", 2100}, {"Cy", 800}, {"Dee", 300}, {"Eve", 200}}) {
    boards->addScore(kSolitaireBoard, name, score);
  }
  boards->addScore(kSpiderBoard, "Bob", 650);
  LeaderBoardScreen& screen = Open();
  EXPECT_FALSE(screen.IsHidden());
  // Scores were added out of order, yet 2100, 1500 and 800 take the medals and numbering starts at
  // 4.
  EXPECT_EQ(Lines(screen), (std::vector<Line>{{"medal", "Bob", "2100", false},
                                              {"medal", "Ann", "1500", true},
                                              {"medal", "Cy", "800", false},
                                              {"4", "Dee", "300", false},
                                              {"5", "Eve", "200", false}}));
  EXPECT_FALSE(screen.GetParts().empty->activeSelf());

  driver.tap(Part(screen, "Window/Panel/TabSpider"));
  EXPECT_EQ(screen.GetBoard(), Game::SPIDER);
  // One row is left of five, so changing tabs must also hide the rows that are no longer filled.
  EXPECT_EQ(Lines(screen), (std::vector<Line>{{"medal", "Bob", "650", false}}));
}

TEST_F(LeaderBoardScreenTest, AnEmptyBoardSaysSo) {
  DataGameManager::Instance().SetGame(Game::SPIDER);
  LeaderBoardScreen& screen = Open();
  EXPECT_EQ(screen.GetBoard(), Game::SPIDER);
  EXPECT_TRUE(Lines(screen).empty());
  EXPECT_TRUE(screen.GetParts().empty->activeInHierarchy());
}

TEST_F(LeaderBoardScreenTest, IsOneOpenPopupClosedByItsButtonOrTheBackKeyRule) {
  LeaderBoardScreen& screen = Open();
  // Opening again while the screen is up must reuse it, so there is still one component and one
  // popup in the count.
  Open();
  EXPECT_EQ(driver.engine().findComponents<LeaderBoardScreen>().size(), 1u);
  EXPECT_EQ(OpenPopups(), 1u);
  driver.tap(Part(screen, "Window/Panel/Close"));
  driver.advance(0.5);
  EXPECT_TRUE(screen.IsHidden());
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_FALSE(logs.contains("không có popup"));  // closed once, not twice

  Open();
  // This path closes the popup from the manager's side; the screen must end up hidden and
  // uncounted, just as with its own button.
  PopupManager::Instance()->CloseAllPopupShowing();
  driver.advance(0.5);
  EXPECT_TRUE(screen.IsHidden());
  EXPECT_EQ(OpenPopups(), 0u);
}

}  // namespace
}  // namespace VOK
