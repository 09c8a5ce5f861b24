/*
 * Replays the whole shipped deal library, once for each of the five rule sets, and fails with one
 * message per problem found.
 */
#include <gtest/gtest.h>

#include "tests/dealgen/LibraryFixture.h"
#include "tools/dealgen/LibraryVerifier.h"

namespace dealgen {
namespace {

class ShippedLibrary : public ::testing::TestWithParam<RuleSet> {
 protected:
  void SetUp() override { testing::useShippedSettings(); }
};

TEST_P(ShippedLibrary, EveryRecordReplaysToAWinUnderTheLibraryRules) {
  VerifyReport report = LibraryVerifier(testing::shippedLibrary().string(), kDealsPerFile).verify(GetParam());
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
  // The counts guard against a run that lists no problem because it read too little.
  EXPECT_EQ(report.files, kLibraryFiles);
  EXPECT_EQ(report.records, kLibraryFiles * kDealsPerFile);
}

std::string ruleName(const ::testing::TestParamInfo<RuleSet>& info) {
  std::string name = ruleSetInfo(info.param).option;
  // gtest allows only letters, digits and underscores in these names, so the hyphen goes. An
  // option without one would make erase throw std::out_of_range.
  name.erase(name.find('-'), 1);
  return name;
}

INSTANTIATE_TEST_SUITE_P(RuleSets, ShippedLibrary,
                         ::testing::Values(RuleSet::KlondikeDrawOne, RuleSet::KlondikeDrawThree, RuleSet::SpiderOneSuit,
                                           RuleSet::SpiderTwoSuits, RuleSet::SpiderFourSuits),
                         ruleName);

}  // namespace
}  // namespace dealgen
