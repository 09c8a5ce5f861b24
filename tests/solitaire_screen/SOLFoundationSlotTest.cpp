#include <string>

#include "tests/solitaire_screen/SOLFeatureFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

// Aces go to the first empty foundation, whatever their suit, so the foundation slots carry no
// suit mark: an ace never lands on a slot marked with another suit.
struct SlotCase {
  const char* name;
  int width, height;
};

class SOLFoundationSlotTest : public SOLFeatureTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SOLFoundationSlotTest, EveryFoundationSlotIsTheSameUnmarkedSlot) {
  const SlotCase& c = GetParam();
  Layout layout;
  layout.columns[0] = {"AH"};
  layout.columns[1] = {"AD"};
  MakeSaved(layout);
  OpenScreen(c.width, c.height);
  Settle();
  Tap(*Card("AH"));
  Settle(0.6);
  ASSERT_EQ(Deck().GetListCardComplete(SOLCompletePosition::Spade).size(), 1u) << "the first slot takes the ace";
  for (const Resolution orientation : {Resolution::Portrait, Resolution::Landscape}) {
    driver->resize(orientation == Resolution::Landscape ? 1280 : 720, orientation == Resolution::Landscape ? 720 : 1280);
    for (int p = 0; p < kCompleteCount; ++p) {
      const eng::SceneObject* slot = Manager().GetParentCardComplete(static_cast<SOLCompletePosition>(p));
      ASSERT_NE(slot, nullptr);
      EXPECT_EQ(slot->sprite(), "slot_foundation") << c.name << ": foundation " << p + 1;
    }
  }
  EXPECT_EQ(Records(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, SOLFoundationSlotTest,
                         ::testing::Values(SlotCase{"Portrait", 720, 1280}, SlotCase{"Landscape", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VOK::SOLITAIRE::test
