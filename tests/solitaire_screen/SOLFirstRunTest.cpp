#include <string>

#include "engine/platform/ScopedLogCapture.h"
#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

// The first run opens the rule choice over a board that has dealt nothing. However it is closed,
// a game of the last chosen rule is dealt and plays as the player's own.
struct FirstRunCase {
  const char* name;
  SOLRules lastRule;
  bool byBackKey;  // else the close button
};

class SOLFirstRunTest : public SOLFeatureTest, public ::testing::WithParamInterface<FirstRunCase> {};

TEST_P(SOLFirstRunTest, ClosingTheFirstChoiceDealsTheLastRule) {
  const FirstRunCase& c = GetParam();
  MakeData(c.lastRule);
  Data().SetFirstTimeToPlay(true);
  OpenScreenOnly();
  Settle(0.5);
  ASSERT_TRUE(OutOfMove().IsBoardShown());
  ASSERT_TRUE(Manager().DictCardToObject.empty());
  eng::ScopedLogCapture log;
  if (c.byBackKey) {
    Engine().input().backDown();
    driver->step(1.0f / 60.0f);
    Engine().input().backUp();
  } else {
    driver->tap(*OutOfMove().object().find("Window/Panel/Close"));
  }
  driver->step(1.0f / 60.0f);
  driver->step(1.0f / 60.0f);
  for (int i = 0; i < 100 && Manager().IsBoardLocked(); ++i) driver->advance(0.1);
  Settle(1.0);
  EXPECT_TRUE(log.contains("the last chosen rule is dealt")) << c.name;
  EXPECT_EQ(Manager().DictCardToObject.size(), 52u) << c.name;
  EXPECT_EQ(Data().RulesPlaying(), c.lastRule) << c.name;
  EXPECT_FALSE(Data().GetFirstTimeToPlay()) << c.name;
  EXPECT_FALSE(Manager().IsAutoPlay()) << c.name;
  EXPECT_FALSE(Data().GetAutoPlay()) << c.name;
  EXPECT_EQ(Records(), "") << c.name;
  EXPECT_EQ(Engine().time().timeScale(), 1.0f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Ways, SOLFirstRunTest,
                         ::testing::Values(FirstRunCase{"CloseButtonDrawOne", SOLRules::OneCard, false},
                                           FirstRunCase{"BackKeyDrawOne", SOLRules::OneCard, true},
                                           FirstRunCase{"CloseButtonDrawThree", SOLRules::ThreeCard, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A board with no cards has no solution: asking for a hint there offers a new deal instead.
TEST_F(SOLFirstRunTest, AnEmptyBoardIsNeverOfferedItsSolution) {
  MakeData();
  Data().SetFirstTimeToPlay(true);
  OpenScreenOnly();
  Settle(0.5);
  OutOfMove().Show(true, "NO MORE MOVE", false);
  Settle(0.5);
  EXPECT_FALSE(OutOfMove().IsSolutionShown());
  EXPECT_TRUE(OutOfMove().IsBoardShown());
  EXPECT_EQ(OutOfMove().GetTitle(), "NEW GAME");
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
