/*
 * Runs the beam search on an easy deal and a dead one, under draw one and draw three. The tests
 * separate three endings: a win, a search that ran out of boards, and one cut short by its
 * expansion limit. A winning line is also turned into game actions and replayed by the record
 * check, which returns nullopt when it finds no problem.
 */
#include <gtest/gtest.h>

#include "tests/solver/klondike/KlondikeTestDeals.h"
#include "tools/dealgen/DealSolver.h"
#include "solver/klondike/KlondikeActions.h"
#include "solver/klondike/KlondikeBeamSearch.h"
#include "tools/dealgen/KlondikeRecordCheck.h"

namespace dealgen {
namespace {

using VOK::SOLITAIRE::SOLDrawType;

const SearchWeights kWeights{0, 3, 3, 1, 0, 1, 1};

class KlondikeBeamDraw : public ::testing::TestWithParam<int> {
 protected:
  BeamResult beamOn(const std::vector<std::uint8_t>& deal, int width, std::int64_t limit) {
    KlondikeRules rules(makeKlondikeDeal(deal, GetParam()));
    return beam_.search(rules, kWeights, width, 256, limit, expansions_);
  }
  KlondikeBeamSearch beam_;
  // GoogleTest builds a new fixture for each test, so this count starts at zero every time.
  std::int64_t expansions_ = 0;
};

TEST_P(KlondikeBeamDraw, FindsTheShortestLineOfTheEasyDealAndNothingBelowIt) {
  const int draw = GetParam();
  // The division rounds up: draw one gives 52 + 24 = 76 steps, draw three 52 + 8 = 60.
  const int shortest = 52 + (24 + draw - 1) / draw;  // every card home, every stock card turned once
  KlondikeDeal deal = makeKlondikeDeal(testing::easyDeal(), draw);
  KlondikeRules rules(deal);
  KlondikeBeamSearch beam;
  std::int64_t expansions = 0;
  BeamResult found = beam.search(rules, kWeights, 16, 256, 100000, expansions);
  ASSERT_TRUE(found.solved);
  EXPECT_EQ(found.steps, shortest);
  auto actions = toKlondikeActions(deal, found.moves);
  EXPECT_EQ(static_cast<int>(actions.size()), shortest);
  EXPECT_EQ(checkKlondikeRecord(commaText(testing::easyDeal()), commaText(actions),
                                draw == 1 ? SOLDrawType::Draw1 : SOLDrawType::Draw3),
            std::nullopt);
  EXPECT_GT(expansions, 0);
  // The step bound is exclusive: with the bound at the shortest length itself, that line no longer
  // counts as a win.
  EXPECT_FALSE(beam.search(rules, kWeights, 16, shortest, 100000, expansions).solved);
}

TEST_P(KlondikeBeamDraw, SearchesTheWholeDeadDealWithoutDroppingABoard) {
  BeamResult result = beamOn(testing::deadDeal(), 64, 100000);
  EXPECT_FALSE(result.solved);
  // Unsolved and complete together mean the deal has no win; unsolved alone proves nothing.
  EXPECT_TRUE(result.complete);
}

TEST_P(KlondikeBeamDraw, ABeamStoppedByItsLimitIsNotComplete) {
  BeamResult result = beamOn(testing::easyDeal(), 16, 3);
  EXPECT_FALSE(result.solved);
  EXPECT_FALSE(result.complete);
  // The count stops exactly at the limit, without overshooting.
  EXPECT_EQ(expansions_, 3);
}

INSTANTIATE_TEST_SUITE_P(Draws, KlondikeBeamDraw, ::testing::Values(1, 3));

}  // namespace
}  // namespace dealgen
