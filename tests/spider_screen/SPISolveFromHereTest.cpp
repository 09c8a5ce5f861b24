#include <random>

#include "shell/ButtonMark.h"
#include "solver/spider/SpiderDeckPosition.h"
#include "solver/spider/SpiderPositionSolver.h"
#include "spider/SPIUtils.h"
#include "spider_play/SPIAutoPlay.h"
#include "spider_play/SPIMenu.h"
#include "spider_play/SPINewGame.h"
#include "spider_play/SPIRuleSet.h"
#include "tests/spider_screen/SPIVerdictFixture.h"

namespace VOK::SPIDER::test {
namespace {

class SPISolveFromHereTest : public SPIVerdictTest {
 protected:
  static constexpr float kFrame = 0.1f;
  static constexpr float kLineFrame = 0.2f;  // four times speed: most of a step per frame
  static constexpr std::uint64_t kMoveCheckPositions = 60'000;
  static constexpr int kMissesBeforeLine = 3;
  static constexpr int kMoreWitnessMoves = 1;

  SPINewGame& Dialog() const { return *Engine().findComponent<SPINewGame>(); }
  SPIAutoPlay& Player() const { return *Engine().findComponent<SPIAutoPlay>(); }

  // Library deal n of the suit count on a fresh screen over the one data layer of the run.
  void Deal(SPIType type, int n) {
    driver.reset();
    Deck().SetRandom(std::make_unique<FixedRandom>(n));
    Data().SetTypePlaying(type);
    Data().ClearGameSave();
    OpenScreen();
    driver->advance(2.0, kFrame);
  }

  std::optional<SPIDeck> Board() const {
    SPIDataManager& data = Data();
    return Deck().BoardOnScreen([&data](SPICard card) { return data.GetFlipGameSave(card); }, {}, {});
  }

  // A move of the rules board, played through the screen's input: a row dealt by a tap on the
  // stock, a run (the top `count` cards of a column) dragged by its lead card.
  struct Move {
    int from = -1;  // -1: a row dealt
    int to = -1;
    int count = 0;
  };
  void Play(const Move& move) {
    const int before = Model().GetSizeUndo();
    if (move.from < 0) PressStock();
    else DragOnto(*Card(move.from, move.count - 1), ColumnAt(move.to));
    driver->advance(1.5, kFrame);
    ASSERT_GT(Model().GetSizeUndo(), before) << "the move was not made";
  }

  // A line known to win from the board on screen, step by step (one-card steps marked).
  struct Witness {
    std::vector<SPIAction> steps;
    std::vector<bool> oneCard;
    // The next move or row of the line, taken off it with the finished runs that follow it.
    std::optional<Move> Next(const SPIDeck& board) {
      std::size_t i = 0;
      while (i < steps.size() && IsFoundation(steps[i].second)) ++i;
      if (i == steps.size()) return std::nullopt;
      const auto [from, to] = steps[i];
      const bool one = oneCard[i];
      for (++i; i < steps.size() && IsFoundation(steps[i].second);) ++i;
      steps.erase(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(i));
      oneCard.erase(oneCard.begin(), oneCard.begin() + static_cast<std::ptrdiff_t>(i));
      if (from == SPIPileName::Stock) return Move{};
      return Move{static_cast<int>(from), static_cast<int>(to), one ? 1 : static_cast<int>(board.CanMove(from, to).size())};
    }
  };
  static Witness WitnessOf(const dealgen::SpiderSolution& line) {
    Witness witness;
    for (std::size_t i = 0; i < line.actions.size(); ++i) {
      witness.steps.push_back(SPIUtils::GetAction(line.actions[i]));
      bool one = false;
      for (std::uint8_t step : line.oneCardSteps) one = one || step == i;
      witness.oneCard.push_back(one);
    }
    return witness;
  }

  // Ten random legal moves that keep the deal winnable, through the screen's input: a move drawn
  // from the legal ones is played when a line from the board after it is found within a small
  // budget (that line becomes the witness), else another is drawn; after a run of draws without
  // one, the witness's next move is played (at first the deal's stored solution). The dot is off
  // meanwhile; at the end it is on, and where the worker cannot decide the position within its
  // budget (four suits, at times), the witness plays on a little. False when it still cannot.
  bool TenWinnableMoves(std::mt19937& rng) {
    PlayerOptions::Set(PlayerOption::SpiWinnability, false);
    Witness witness;
    for (int i = 0; i < Deck().Board().KnownActionsStepCount(); ++i) {
      witness.steps.push_back(Deck().Board().KnownActions()[static_cast<std::size_t>(i)]);
      witness.oneCard.push_back(Deck().Board().IsGetOneCardAtStep(i));
    }
    EXPECT_FALSE(witness.steps.empty()) << "the deal has no stored solution";
    if (witness.steps.empty()) return false;
    int played = 0;
    for (int tries = 0, misses = 0; tries < 200 && played < 10; ++tries) {
      const std::optional<SPIDeck> board = Board();
      if (!board) return ADD_FAILURE() << "the board on screen is no position", false;
      std::vector<Move> legal;
      for (int s = 0; s < kSPITableauCount; ++s)
        for (int d = 0; d < kSPITableauCount; ++d) {
          const std::size_t count = s == d ? 0 : board->CanMove(static_cast<SPIPileName>(s), static_cast<SPIPileName>(d)).size();
          if (count > 0) legal.push_back({s, d, static_cast<int>(count)});
        }
      if (!board->CanMove(SPIPileName::Stock, SPIPileName::Stock).empty()) legal.push_back({});
      if (legal.empty()) return ADD_FAILURE() << "no legal move", false;
      std::optional<Move> move = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
      if (misses >= kMissesBeforeLine) {
        move = witness.Next(*board);
        if (!move) return ADD_FAILURE() << "the witness line ran out", false;
      } else {
        SPIDeck after = *board;
        if (move->from < 0) after.Move(SPIPileName::Stock, SPIPileName::Stock);
        else after.Move(static_cast<SPIPileName>(move->from), static_cast<SPIPileName>(move->to));
        const std::optional<dealgen::SpiderPosition> position = dealgen::readSpiderPosition(after);
        if (!position) return ADD_FAILURE() << "no position after the move", false;
        dealgen::SpiderLimits limits;
        limits.positions = kMoveCheckPositions;
        const dealgen::SpiderAnswer answer = dealgen::solveSpiderPosition(*position, limits);
        if (answer.verdict != dealgen::SpiderVerdict::Solved) {
          ++misses;
          continue;
        }
        witness = WitnessOf(answer.solution);
      }
      misses = 0;
      Play(*move);
      if (HasFatalFailure()) return false;
      ++played;
    }
    if (played < 10) return ADD_FAILURE() << "no ten moves were found that keep the deal winnable", false;
    PlayerOptions::Set(PlayerOption::SpiWinnability, true);
    std::string verdict = AwaitVerdict();
    for (int more = 0; more < kMoreWitnessMoves && verdict == "unknown"; ++more) {
      PlayerOptions::Set(PlayerOption::SpiWinnability, false);
      const std::optional<Move> move = witness.Next(*Board());
      if (!move) return ADD_FAILURE() << "the witness line ran out", false;
      Play(*move);
      if (HasFatalFailure()) return false;
      PlayerOptions::Set(PlayerOption::SpiWinnability, true);
      verdict = AwaitVerdict();
    }
    EXPECT_NE(verdict, "lost") << "a position on a winning line was called lost";
    return verdict == "winnable";
  }

  void AskFromTheMenu() {
    Engine().findComponent<SPIMenu>()->MenuButton();
    Settle(0.5);
    ASSERT_TRUE(UI().object().find("SideMenu/SolveHere")->button()->clickable()) << "the entry is not usable";
    driver->tap(*UI().object().find("SideMenu/SolveHere"));
  }
  void AskFromTheNoMoreMoveBoard() {
    Dialog().ShowSolution(true, "NO MORE MOVE");
    Settle(0.5);
    ASSERT_TRUE(Dialog().IsSolveFromHereOffered());
    driver->tap(*Dialog().object().find("Window/Panel/SolveHere"));
  }

  // Runs the line to its "YOU WIN" board, trying an undo and a hint on the way.
  void RunToTheWin() {
    driver->step(kLineFrame);
    ASSERT_TRUE(UI().IsAutoPlay()) << "the line did not start";
    ASSERT_TRUE(Player().IsRunning());
    EXPECT_EQ(UI().GetText("score"), "N/A");
    EXPECT_FALSE(ButtonMark::LooksUsable(*UI().GetHintButton())) << "HINT looks usable while the line plays";
    bool tried = false;
    int idle = 0;  // frames since the line ended: the last run flies home before the win shows
    for (int frame = 0; frame < 40000 && !Dialog().IsShown(); ++frame) {
      if (!tried && Player().GetStepIndex() > 3) {
        tried = true;
        const int undo = Model().GetSizeUndo();
        UI().Undo();
        UI().Hint(false);
        EXPECT_EQ(Model().GetSizeUndo(), undo) << "a move of the line was taken back";
        EXPECT_TRUE(UI().GetHinting().empty()) << "a hint while the line plays";
      }
      if (!Player().IsRunning() && !UI().HadWon() && ++idle > 75)
        FAIL() << "the line stopped short of the win at step " << Player().GetStepIndex();
      driver->step(kLineFrame);
    }
    EXPECT_TRUE(UI().HadWon());
    EXPECT_EQ(Dialog().GetTitle(), "YOU WIN");
    EXPECT_EQ(Dialog().GetScoreText(), "Score: N/A");
  }

  // Twenty library deals of the suit count, spread over its list: ten winnable random moves each,
  // then the line from there, asked for from the side menu and the no-more-move board by turns.
  // A deal whose position the worker cannot decide within its budget (four suits, at times) is
  // passed over for the next one in the list; at most as many as are solved.
  void SolveTwentyDeals(SPIType type) {
    MakeData(type, 0);
    std::mt19937 rng(2026 + static_cast<int>(type));
    const RuleSet ruleSet = RuleSetOf(type);
    Data().Statistics().GameStarted(ruleSet);  // one game won by hand: a streak to keep
    Data().Statistics().GameWon(ruleSet, 120, 90, 600);
    const std::vector<std::string>* deals = Deck().LibraryDeals(type);
    ASSERT_NE(deals, nullptr);
    const int count = static_cast<int>(deals->size());
    int solved = 0, passed = 0;
    while (solved < 20 && passed <= 20) {
      const int n = (solved * count / 20 + passed) % count;
      SCOPED_TRACE("deal " + std::to_string(n));
      Deal(type, n);
      const bool decided = TenWinnableMoves(rng);
      if (HasFailure()) return;
      if (!decided) {
        Data().Statistics().GameClosedWithoutResult(kSpiderRuleSets);  // a deal passed over stays out of the count
        ++passed;
        continue;
      }
      if (solved % 2 == 0) AskFromTheMenu();
      else AskFromTheNoMoreMoveBoard();
      if (HasFatalFailure()) return;
      RunToTheWin();
      ++solved;
      const RuleStatistics after = Data().Statistics().Get(ruleSet);
      EXPECT_EQ(after.Won(), 1) << "a solved game counted as a win";
      EXPECT_EQ(after.CurrentStreak(), 1) << "a solved game broke the streak";
      EXPECT_FALSE(after.IsOpen());
      EXPECT_FALSE(Data().GetAutoPlay()) << "the next screen would replay";
    }
    EXPECT_EQ(solved, 20) << passed << " deals passed over";
    RecordProperty("passedOver", passed);
  }
};

class SPISolveFromHereSuitsTest : public SPISolveFromHereTest, public ::testing::WithParamInterface<SPIType> {};

TEST_P(SPISolveFromHereSuitsTest, AfterTenWinnableRandomMovesTwentyDealsAreSolvedToTheWinAndNeverCount) {
  SolveTwentyDeals(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Suits, SPISolveFromHereSuitsTest,
                         ::testing::Values(SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit),
                         [](const auto& info) {
                           return info.param == SPIType::SPIOneSuit   ? "OneSuit"
                                  : info.param == SPIType::SPITwoSuit ? "TwoSuits"
                                                                      : "FourSuits";
                         });

// A game killed while its line plays is not resumed half solved: the next start replays the
// deal's stored solution from its start, under the replay's rules.
TEST_F(SPISolveFromHereTest, AGameKilledMidSolveReplaysTheStoredSolutionFromTheStart) {
  MakeData(SPIType::SPIOneSuit, 3);
  Launch(SPIType::SPIOneSuit, 3);
  Settle(5.0);
  ASSERT_EQ(AwaitVerdict(), "winnable");
  ASSERT_TRUE(Judge().SolveFromHere());
  for (int frame = 0; frame < 400 && Player().GetStepIndex() < 4; ++frame) driver->step(kFrame);
  ASSERT_GE(Player().GetStepIndex(), 4);
  Relaunch();
  EXPECT_TRUE(UI().IsAutoPlay()) << "the half-solved board came back to be played by hand";
  EXPECT_TRUE(Player().IsRunning());
  EXPECT_FALSE(ButtonMark::LooksUsable(*UI().GetHintButton())) << "HINT looks usable while the replay plays";
  SPIDeck stored(SPIType::SPIOneSuit);
  ASSERT_TRUE(Deck().Library().LayOutDeal(SPIType::SPIOneSuit, 3, stored));
  EXPECT_EQ(Deck().Board().KnownActions(), stored.KnownActions()) << "the replay does not play the stored solution";
  EXPECT_EQ(Deck().Board().InitCards(), stored.InitCards()) << "the replay does not start from the deal";
}

// "Solve from here" is refused without a winning line: nothing starts and the game stays the
// player's own.
TEST_F(SPISolveFromHereTest, WithoutAWinningLineNothingStarts) {
  struct Case {
    const char* name;
    bool dotOn;
  };
  for (const Case& c : {Case{"lost", true}, Case{"dot off", false}}) {
    SCOPED_TRACE(c.name);
    PlayerOptions::Set(PlayerOption::SpiWinnability, c.dotOn);
    MakeSaved(TrapLayout());
    OpenScreen();
    if (c.dotOn) {
      ASSERT_EQ(AwaitVerdict(), "winnable");
      DragOnto(*Card(0, 4), ColumnAt(8));
      Settle(1.0);
      ASSERT_EQ(AwaitVerdict(), "lost");
    } else {
      Settle(1.0);
    }
    EXPECT_FALSE(Judge().SolveFromHere());
    Dialog().ShowSolution(true, "NO MORE MOVE");
    Settle(0.5);
    EXPECT_FALSE(Dialog().IsSolveFromHereOffered());
    EXPECT_FALSE(UI().IsAutoPlay());
    EXPECT_FALSE(Data().GetAutoPlay());
    EndProcess();
    driver.reset();
  }
}

}  // namespace
}  // namespace VOK::SPIDER::test
