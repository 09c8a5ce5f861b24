#include "tests/spider_screen/SPIVerdictFixture.h"

namespace VOK::SPIDER::test {
namespace {

class SPIHintLineTest : public SPIVerdictTest {
 protected:
  // The cards the hint lights, as card indices.
  std::vector<int> Hinted() const {
    std::vector<int> cards;
    for (eng::SceneObject* obj : UI().GetHinting())
      if (const std::optional<SPICard> card = Model().GetCard(obj)) cards.push_back(card->Index());
    return cards;
  }
  std::vector<int> CardsOf(std::initializer_list<eng::SceneObject*> objects) const {
    std::vector<int> cards;
    for (eng::SceneObject* obj : objects) cards.push_back(Model().GetCard(obj)->Index());
    return cards;
  }
};

// On the trap the heuristic lights the five-to-ace run of the first column, whose only move loses
// the game: with a winning line known the hint shows the line's first move (the five and four of
// the last column) instead; with the dot off, no line is known and the heuristic stands.
TEST_F(SPIHintLineTest, TheLineTakesOverOnlyWhenTheHeuristicsRunLosesEveryWay) {
  struct Case {
    const char* name;
    bool dotOn;
    bool fromLine;
  };
  for (const Case& c : {Case{"dot on", true, true}, Case{"dot off", false, false}}) {
    SCOPED_TRACE(c.name);
    PlayerOptions::Set(PlayerOption::SpiWinnability, c.dotOn);
    MakeSaved(TrapLayout());
    OpenScreen();
    if (c.dotOn) {
      ASSERT_EQ(AwaitVerdict(), "winnable");
    } else {
      Settle(1.0);
    }
    const std::vector<int> heuristic = CardsOf({Card(0, 4), Card(0, 3), Card(0, 2), Card(0, 1), Card(0, 0)});
    const std::vector<int> line = CardsOf({Card(9, 1), Card(9, 0)});
    UI().Hint(false);
    EXPECT_EQ(Hinted(), c.fromLine ? line : heuristic);
    EXPECT_EQ(UI().LastHintFromLine(), c.fromLine);
    EndProcess();
    driver.reset();
  }
}

// With rows left in the stock no loss can be proven, so on a library deal's start the heuristic's
// hint stands although a winning line is known, the same cards as with the dot off.
TEST_F(SPIHintLineTest, WithRowsLeftTheHeuristicsHintStands) {
  for (SPIType type : {SPIType::SPIOneSuit, SPIType::SPITwoSuit}) {
    SCOPED_TRACE(static_cast<int>(type));
    std::vector<int> hinted[2];
    for (int on = 0; on < 2; ++on) {
      PlayerOptions::Set(PlayerOption::SpiWinnability, on == 1);
      MakeData(type, 7);
      Launch(type, 7);
      Settle(5.0);
      if (on == 1) {
        ASSERT_EQ(AwaitVerdict(), "winnable");
        ASSERT_NE(Judge().Winning(), nullptr);
      }
      UI().Hint(false);
      hinted[on] = Hinted();
      EXPECT_FALSE(UI().LastHintFromLine());
      EndProcess();
      driver.reset();
    }
    EXPECT_FALSE(hinted[0].empty());
    EXPECT_EQ(hinted[1], hinted[0]);
  }
}

}  // namespace
}  // namespace VOK::SPIDER::test
