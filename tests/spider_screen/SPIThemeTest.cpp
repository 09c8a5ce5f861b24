#include <string>

#include "shell/DataGameManager.h"
#include "spider_play/SPITheme.h"
#include "tests/spider_screen/SPIScreenFixture.h"

// The Spider screen's card-back popup: a back chosen there re-skins the stock and every face-down
// card at once, is kept for Spider only and is shown again on the next launch.
namespace VOK::SPIDER::test {
namespace {

class SPICardBackTest : public SPIScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  SPITheme& Theme() const { return *Engine().findComponent<SPITheme>(); }
  eng::SceneObject& Button(int index) const { return *Theme().object().find("Window/Panel/Backs/Back" + std::to_string(index)); }
  // Every stock image and every face-down column card shows this picture; how many do.
  int ShowingBack(const std::string& sprite) const {
    int shown = 0;
    for (eng::SceneObject* image : UI().GetListDeck(UI().GetCurrentResolution())) {
      EXPECT_EQ(image->sprite(), sprite) << image->name();
      ++shown;
    }
    for (int c = 0; c < kSPIColumnCount; ++c)
      for (eng::SceneObject* obj : Model().Column(ColumnAt(c))) {
        const std::optional<SPICard> card = Model().GetCard(obj);
        if (!card || Model().IsFlip(*card)) continue;
        EXPECT_EQ(obj->sprite(), sprite) << obj->name();
        ++shown;
      }
    return shown;
  }
};

TEST_P(SPICardBackTest, ChoiceReskinsTheBoardAndIsKeptForSpiderOnly) {
  const int index = GetParam();
  const std::string sprite = "back_" + std::to_string(index);
  Layout layout;
  layout.stockRows = 3;
  for (std::size_t c = 0; c < layout.columns.size(); ++c)
    layout.columns[c] = {"~" + std::to_string(2 + c % 8) + "S", std::to_string(2 + (c + 3) % 8) + "S"};
  MakeSaved(layout);
  OpenScreen();
  Settle();
  const int menuBack = DataGameManager::Instance().GetCardBack();
  Theme().Show(true);
  Settle(0.5);
  ASSERT_NE(&Button(index), nullptr);
  driver->tap(Button(index));
  Settle(0.1);
  EXPECT_GE(ShowingBack(sprite), 15);
  EXPECT_EQ(Data().GetCardBack(), index);
  EXPECT_EQ(DataGameManager::Instance().GetCardBack(), menuBack) << "the menu's card back is its own";
  Relaunch();
  Settle();
  EXPECT_GE(ShowingBack(sprite), 15);
}

INSTANTIATE_TEST_SUITE_P(Backs, SPICardBackTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace VOK::SPIDER::test
