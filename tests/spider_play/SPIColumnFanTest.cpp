#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "spider_play/SPIColumnFan.h"

// How a column's steps give way when it must fit a room: face-down cards first, then the
// face-up cards evenly, neither below its least step, and a column that fits left alone.
namespace VOK::SPIDER::test {
namespace {

constexpr SPIColumnFan::Spacing kSpacing{20.0f, 80.0f, 10.0f, 12.0f};

// down face-down cards under up covered face-up cards (the top card has no step).
std::vector<bool> Column(int down, int up) {
  std::vector<bool> faceUp(static_cast<std::size_t>(down), false);
  faceUp.insert(faceUp.end(), static_cast<std::size_t>(up), true);
  return faceUp;
}

struct Case {
  const char* name;
  int down, up;
  float room;
  float downStep, upStep;  // what each face-down and each face-up card is given
};

class SPIColumnFanTest : public ::testing::TestWithParam<Case> {};

TEST_P(SPIColumnFanTest, StepsGiveWayFaceDownFirstThenFaceUpEvenly) {
  const Case& c = GetParam();
  const std::vector<float> steps = SPIColumnFan::Steps(Column(c.down, c.up), c.room, kSpacing);
  ASSERT_EQ(steps.size(), static_cast<std::size_t>(c.down + c.up));
  for (int p = 0; p < c.down + c.up; ++p)
    EXPECT_FLOAT_EQ(steps[static_cast<std::size_t>(p)], p < c.down ? c.downStep : c.upStep) << "card " << p;
  const float length = std::accumulate(steps.begin(), steps.end(), 0.0f);
  // Unless both kinds are at their least, the column fills no more than its room.
  if (c.downStep > kSpacing.downLeast || c.upStep > kSpacing.upLeast || c.down + c.up == 0) {
    EXPECT_LE(length, c.room + 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SPIColumnFanTest,
    ::testing::Values(Case{"Empty", 0, 0, 0.0f, 20.0f, 80.0f},
                      Case{"FitsExactly", 5, 10, 900.0f, 20.0f, 80.0f},
                      Case{"FitsWithRoomToSpare", 5, 3, 1000.0f, 20.0f, 80.0f},
                      // 5 x 20 + 10 x 80 = 900 in 850: the face-down cards give up 50 between them.
                      Case{"FaceDownGiveWayFirst", 5, 10, 850.0f, 10.0f, 80.0f},
                      // At 10 each they give 50; the ten face-up cards share the other 750.
                      Case{"ThenFaceUpShareTheRest", 5, 10, 800.0f, 10.0f, 75.0f},
                      Case{"FaceUpOnly", 0, 20, 1000.0f, 20.0f, 50.0f},
                      Case{"FaceDownOnly", 8, 0, 120.0f, 15.0f, 80.0f},
                      Case{"BothAtTheirLeast", 5, 77, 500.0f, 10.0f, 12.0f},
                      Case{"NoRoomAtAll", 2, 2, 0.0f, 10.0f, 12.0f}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace VOK::SPIDER::test
