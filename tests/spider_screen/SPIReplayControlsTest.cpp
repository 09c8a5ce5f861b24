#include <map>

#include "shell/ReplayBar.h"
#include "spider_play/SPIAutoPlay.h"
#include "spider_play/SPINewGame.h"
#include "tests/spider_screen/SPIScreenFixture.h"

namespace VOK::SPIDER::test {
namespace {

// The replay bar over the Spider solution replay: pause holds every card, a step plays one step,
// leaving deals a fresh game at normal speed.
class SPIReplayControlsTest : public SPIScreenTest {
 protected:
  void OpenReplay(int deal) {
    MakeData(SPIType::SPIOneSuit, deal);
    Data().SetIndexDeckCanWin(deal);
    Data().SetAutoPlay(true);
    Data().SetSaved(false);
    OpenScreen();
    for (int i = 0; i < 200 && !(Bar().IsShown() && Replay().GetStepIndex() >= 2); ++i) driver->step(0.1f);
    ASSERT_TRUE(Bar().IsShown());
  }
  ReplayBar& Bar() const { return *Engine().findComponent<ReplayBar>(); }
  SPIAutoPlay& Replay() const { return *Engine().findComponent<SPIAutoPlay>(); }
  void Press(const char* button) { driver->tap(*UI().object().find(std::string("ReplayBar/") + button)); }
  std::map<int, eng::Vec2> Positions() const {
    std::map<int, eng::Vec2> positions;
    for (int index = 0; index < 104; ++index)
      if (eng::SceneObject* obj = Model().GetObject(SPICard(index))) positions[index] = obj->worldPosition();
    return positions;
  }
};

TEST_F(SPIReplayControlsTest, PauseHoldsEveryCardStepPlaysOneAndLeavingDealsAFreshGame) {
  OpenReplay(5);
  EXPECT_EQ(Engine().time().timeScale(), 4.0f);
  Press("Pause");
  EXPECT_EQ(Engine().time().timeScale(), 0.0f);
  driver->advance(1.0, 0.1f);
  // Paused within step `step`: steps 0 .. step have started.
  const int step = Replay().GetStepIndex();
  const auto held = Positions();
  driver->advance(4.0, 0.1f);
  EXPECT_EQ(Positions(), held);
  EXPECT_EQ(Replay().GetStepIndex(), step);
  Press("Step");
  for (int i = 0; i < 100 && Replay().GetStepIndex() < step + 2; ++i) driver->step(0.1f);
  driver->advance(6.0, 0.1f);
  // One more step, step + 1, has been played; the replay waits before step + 2.
  EXPECT_EQ(Replay().GetStepIndex(), step + 2);
  Press("Leave");
  driver->step(0.1f);
  driver->step(0.1f);
  driver->advance(5.0);
  EXPECT_FALSE(Data().GetAutoPlay());
  EXPECT_EQ(Engine().time().timeScale(), 1.0f);
  EXPECT_FALSE(Bar().IsShown());
  EXPECT_EQ(Data().GetStepCount(), 0);
  EXPECT_NE(UI().GetText("score"), "N/A");
  EXPECT_EQ(Data().Statistics().Get(RuleSet::SpiderOneSuit), RuleStatistics());
}

}  // namespace
}  // namespace VOK::SPIDER::test
