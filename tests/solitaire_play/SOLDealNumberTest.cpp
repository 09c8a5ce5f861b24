#include <gtest/gtest.h>

#include "engine/platform/ScopedLogCapture.h"
#include "shell/DealNumber.h"
#include "solitaire_play/SOLRuleSet.h"
#include "tests/solitaire_play/SOLPlayFixture.h"

namespace VOK::SOLITAIRE::test {
namespace {

// The test library has ten files of two records per rule.
class SOLDealNumberTest : public SOLPlayTest {};

TEST_F(SOLDealNumberTest, ListPositionsAreNumberedByFileAndRecord) {
  FirstRun();
  const struct {
    SOLRules rules;
    int index;
    std::int32_t number;
  } cases[] = {{SOLRules::OneCard, 0, 100000},  {SOLRules::OneCard, 1, 100001},  {SOLRules::OneCard, 2, 110000},
               {SOLRules::OneCard, 19, 190001}, {SOLRules::ThreeCard, 0, 300000}, {SOLRules::ThreeCard, 7, 330001}};
  for (const auto& c : cases) {
    EXPECT_EQ(deck->GetDealNumber(c.rules, c.index), c.number);
    const auto found = deck->FindDeal(c.number);
    ASSERT_TRUE(found) << c.number;
    EXPECT_EQ(found->rules, c.rules);
    EXPECT_EQ(found->index, c.index);
  }
  for (int index : {-1, SOLTestLibrary::kDealsPerRule}) EXPECT_FALSE(deck->GetDealNumber(SOLRules::OneCard, index));
}

TEST_F(SOLDealNumberTest, NumbersOfNoDealAreRefused) {
  FirstRun();
  // A record beyond its file, a rule set without Klondike deals, no rule set at all.
  for (std::int32_t number : {100002, 190002, 300002, 500000, 520001, 200000, 0, 999999, -1})
    EXPECT_FALSE(deck->FindDeal(number)) << number;
}

TEST_F(SOLDealNumberTest, TheDealInPlayKeepsItsNumberAcrossARestart) {
  FirstRun(3);
  NewDealtGame(SOLRules::ThreeCard);
  EXPECT_EQ(deck->GetCurrentDealNumber(), 310001);
  Restart(9);
  ASSERT_TRUE(deck->StartGame());  // resumed
  EXPECT_EQ(deck->GetCurrentDealNumber(), 310001);
  data->NewGame();
  deck->SetNextDeal(0);
  ASSERT_TRUE(deck->StartGame());
  EXPECT_EQ(deck->GetCurrentDealNumber(), 300000);
  // The choice holds for one deal only.
  data->NewGame();
  ASSERT_TRUE(deck->StartGame());
  EXPECT_EQ(deck->GetCurrentDealNumber(), 340001);
}

TEST_F(SOLDealNumberTest, AShuffledDealHasNoNumber) {
  FirstRun(1);
  library.WriteFile("SOL_D1_004", {52, 1, 2});  // truncated: the draw-one library cannot be used
  eng::ScopedLogCapture log;
  Restart(1);
  NewDealtGame(SOLRules::OneCard);
  EXPECT_FALSE(deck->GetCurrentDealNumber());
  EXPECT_FALSE(deck->FindDeal(100000));
  EXPECT_TRUE(deck->FindDeal(300000));
  Restart(1);
  ASSERT_TRUE(deck->StartGame());
  EXPECT_FALSE(deck->GetCurrentDealNumber());
}

TEST_F(SOLDealNumberTest, AGameDealtBeforeNumbersWereKeptIsNamedByItsStoredPosition) {
  FirstRun();
  data->SetIndexDeckCanWin(5);  // a store of an earlier version: a position and no number
  EXPECT_FALSE(data->GetDealNumber());
  EXPECT_EQ(deck->GetCurrentDealNumber(), 120001);
}

}  // namespace
}  // namespace VOK::SOLITAIRE::test
