/*
 * Checks the rules for offering a way back from a lost game and for picking a hint, without a real
 * board or solver. Judge feeds a WinnabilityTracker one verdict per depth, and RewindPointOf reads
 * the result from it. RewindTo and HintTakesLine take callables, so the tests pass lambdas over
 * local counters and see both the outcome and how often they were called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "play/HintRule.h"
#include "play/RewindOffer.h"

namespace VOK::PLAY {
namespace {

using namespace std::chrono_literals;

// The fingerprint 1000 + depth keeps the positions of one game distinct. The wait is bounded at
// 5000 rounds of at least 1 ms, after which the check fails. A failed ASSERT leaves only this
// helper; the calling test goes on.
void Judge(WinnabilityTracker& tracker, int depth, Winnable state) {
  tracker.Observe(depth, 1000 + static_cast<std::uint64_t>(depth), [state](const std::atomic<bool>&) {
    return Verdict{state, state == Winnable::Yes ? std::vector<std::uint8_t>{3} : std::vector<std::uint8_t>{}};
  });
  for (int i = 0; i < 5000 && tracker.Deciding(); ++i) {
    tracker.Poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_FALSE(tracker.Deciding());
}

// The move to return to is the latest depth judged Yes and lostAt is the depth after it: Yes, Yes,
// Lost gives 1 and 2, and Yes, Unknown, Lost gives 0 and 1 although depth 1 itself was never
// decided. There is no point unless the current position is Lost and an earlier one was Yes.
TEST(RewindPointTest, NamesTheLastWinnableMoveOnlyForAProvenLoss) {
  struct Case {
    const char* name;
    std::vector<Winnable> verdicts;  // by depth; the last is the current position
    std::optional<int> move, lostAt;
  };
  const Case cases[] = {
      {"lost after two winnable", {Winnable::Yes, Winnable::Yes, Winnable::Lost}, 1, 2},
      {"an unknown between", {Winnable::Yes, Winnable::Unknown, Winnable::Lost}, 0, 1},
      {"winnable now", {Winnable::Yes, Winnable::Lost, Winnable::Yes}, std::nullopt, std::nullopt},
      {"unknown now", {Winnable::Yes, Winnable::Unknown}, std::nullopt, std::nullopt},
      {"lost from the deal", {Winnable::Lost, Winnable::Lost}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    WinnabilityTracker tracker;
    // Depths are observed in rising order, as moves are played, so the last verdict belongs to the
    // current position.
    for (std::size_t d = 0; d < c.verdicts.size(); ++d) Judge(tracker, static_cast<int>(d), c.verdicts[d]);
    const std::optional<RewindPoint> point = RewindPointOf(tracker);
    ASSERT_EQ(point.has_value(), c.move.has_value()) << c.name;
    if (!point) continue;
    EXPECT_EQ(point->move, *c.move) << c.name;
    EXPECT_EQ(point->lostAt, *c.lostAt) << c.name;
    EXPECT_EQ(RewindOffer::MessageOf(*point), "Rewind to move " + std::to_string(*c.move)) << c.name;
    // The wording of the detail is left open; just the number of the losing move has to appear in
    // it.
    EXPECT_NE(RewindOffer::DetailOf(*point).find(std::to_string(*c.lostAt)), std::string::npos) << c.name;
  }
}

// A call that leaves the depth unchanged ends the loop, which would otherwise never finish on a
// locked board. From 9 towards 2 with undo stuck at 6, three calls reach 6 and the fourth changes
// nothing, so 4 undos are counted. A target at or beyond the start needs none.
TEST(RewindToTest, UndoesDownToTheTargetAndStopsWhenAnUndoTakesNothingBack) {
  struct Case {
    const char* name;
    int start, target;
    int stuckAt;  // the depth at which undo stops working (-1: never)
    int reached, undos;
  };
  const Case cases[] = {
      {"three back", 7, 4, -1, 4, 3},
      {"to the deal", 3, 0, -1, 0, 3},
      {"already there", 4, 4, -1, 4, 0},
      {"a target beyond", 2, 5, -1, 2, 0},
      {"a locked board", 9, 2, 6, 6, 4},
  };
  for (const Case& c : cases) {
    int depth = c.start;
    int undos = 0;
    const int reached = RewindTo(
        c.target, [&] { return depth; },
        [&] {
          ++undos;
          if (depth != c.stuckAt) --depth;
        });
    EXPECT_EQ(reached, c.reached) << c.name;
    EXPECT_EQ(depth, c.reached) << c.name;
    EXPECT_EQ(undos, c.undos) << c.name;
  }
}

TEST(HintRuleTest, TheLineReplacesTheHeuristicOnlyWhenTheHeuristicsMoveIsProvenToLose) {
  struct Case {
    bool haveLine, same;
    std::optional<Winnable> after;  // none: the judge must not be asked
    bool takesLine;
  };
  const Case cases[] = {
      {true, false, Winnable::Lost, true},     {true, false, Winnable::Yes, false},
      {true, false, Winnable::Unknown, false}, {true, true, std::nullopt, false},
      {false, false, std::nullopt, false},
  };
  for (const Case& c : cases) {
    int asked = 0;
    const bool takes = HintTakesLine(c.haveLine, c.same, [&] {
      ++asked;
      // Where the judge must stay silent it would answer Lost, the one verdict that takes the
      // line, so a needless call can show in the result as well as in the count.
      return c.after.value_or(Winnable::Lost);
    });
    EXPECT_EQ(takes, c.takesLine) << c.haveLine << c.same;
    EXPECT_EQ(asked, c.after ? 1 : 0) << "the budgeted judge runs only when it can change the hint";
  }
}

}  // namespace
}  // namespace VOK::PLAY
