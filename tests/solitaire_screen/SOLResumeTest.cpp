/*
 * Resumes hand-written saved games and checks what the launch makes of them. Each test describes a
 * layout, has it stored as the saved game, opens the screen over it and then compares the captured
 * log, the card lists, the score and the stored records. The log capture has to exist before the
 * resume, since the messages it looks for are written while the saved game is taken up.
 */
#include "engine/platform/ScopedLogCapture.h"
#include "shell/GameConfig.h"
#include "tests/solitaire_screen/SOLScreenFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

using Key = GameConfig::KEY_GAME_PLAY_SOLITAIRE;

// A stored game that no play reaches is replaced by a new deal and says why; a face-down top card
// is turned as play would have turned it. Either way the other stored values stay.
class SOLResumeTest : public SOLScreenTest {
 protected:
  // MakeSaved replaces io and the data layer, so the high score and win count are set through the
  // new io, after it and before the screen opens. They are the values ExpectOtherValuesKept looks
  // for.
  void Resume(const Layout& layout) {
    MakeSaved(layout);
    io->Set(Key::KEY_SOL_HIGH_SCORE_ONE_CARD, std::int32_t{4321}, true);
    io->Set(Key::KEY_SOL_WIN_COUNT, std::int32_t{7}, true);
    Launch();
    Settle();
  }
  // Counts the card objects in the manager's column lists, so it tells what the screen holds and
  // not only what was stored.
  std::vector<std::size_t> ColumnSizes() const {
    std::vector<std::size_t> sizes;
    for (const auto& column : Manager().CardStay) sizes.push_back(column.size());
    return sizes;
  }
  void ExpectOtherValuesKept() {
    EXPECT_EQ(Data().GetHighScore(SOLRules::OneCard), 4321);
    EXPECT_EQ(Data().GetWinCount(), 7);
    EXPECT_EQ(Records(), "");
  }
};

TEST_F(SOLResumeTest, AnUnreachablePositionIsReplacedByANewDeal) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> columns;
    std::vector<std::vector<std::string>> foundations;
    // Columns and foundations are counted from 1 in the messages: columns[0] is "column 1".
    const char* says;
  } cases[] = {
      {"a run split between two columns", {{"~4C", "9H", "7S"}, {"~5D", "8D"}}, {}, "column 1 has 7S on 9H"},
      {"a face-down card above a face-up one", {{"~4C", "9H", "~8S"}}, {}, "face-down 8S"},
      {"a foundation out of order", {{"KS"}}, {{"AD", "3D"}}, "foundation 1 has 3D"},
  };
  // Each case stores a layout of its own through Resume, which makes a new data layer and screen,
  // so the cases don't build on each other.
  for (const Case& c : cases) {
    Layout layout;
    for (std::size_t i = 0; i < c.columns.size(); ++i) layout.columns[i] = c.columns[i];
    for (std::size_t i = 0; i < c.foundations.size(); ++i) layout.foundations[i] = c.foundations[i];
    layout.score = 55;
    eng::ScopedLogCapture capture;
    Resume(layout);
    EXPECT_TRUE(capture.contains(c.says)) << c.name;
    EXPECT_TRUE(capture.contains("a new deal replaces it")) << c.name;
    EXPECT_EQ(ColumnSizes(), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7})) << c.name;
    // The stored 55 points go with the rejected position; a new deal starts at 0.
    EXPECT_EQ(Data().GetScore(), 0) << c.name;
    ExpectOtherValuesKept();
  }
}

TEST_F(SOLResumeTest, AFaceDownTopCardIsTurnedAndPlayable) {
  Layout layout;
  layout.columns[0] = {"~4C", "~9H"};
  layout.columns[1] = {"10S"};
  layout.score = 55;
  eng::ScopedLogCapture capture;
  Resume(layout);
  EXPECT_TRUE(capture.contains("it is turned up"));
  ASSERT_NE(Top(SOLColumnStay::One), nullptr);
  EXPECT_TRUE(Manager().ObjectIsFlip(Top(SOLColumnStay::One)));
  EXPECT_TRUE(Data().GetCardFlip(CardIndex("9H")));
  // Turning the card up earns nothing: the score is still the stored 55.
  EXPECT_EQ(Data().GetScore(), 55);
  ExpectOtherValuesKept();
  // The red 9H fits on the black 10S, so a single tap must carry it to column two, on the rules
  // board as well as on the screen.
  Tap(*Top(SOLColumnStay::One));
  Settle();
  EXPECT_EQ(Deck().GetLastCardPlaying(SOLColumnStay::Two)->Index(), CardIndex("9H"));
  EXPECT_EQ(Records(), "");
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
