/*
 * Checks the conversion between a place in the deal lists and its six-digit number, in both
 * directions, and the parsing of typed text. The first digit stands for the rule set, the second
 * for the middle field of the place, and the last four for its last field.
 */
#include "shell/DealNumber.h"

#include <gtest/gtest.h>

namespace VOK {
namespace {

TEST(DealNumberTest, PlacesAndNumbers) {
  const struct {
    DealPlace place;
    std::int32_t number;
  } cases[] = {
      {{RuleSet::KlondikeDrawOne, 0, 0}, 100000},
      {{RuleSet::KlondikeDrawOne, 9, 9999}, 199999},
      {{RuleSet::KlondikeDrawThree, 4, 17}, 340017},
      {{RuleSet::SpiderOneSuit, 2, 503}, 520503},
      {{RuleSet::SpiderTwoSuits, 0, 0}, 600000},
      {{RuleSet::SpiderTwoSuits, 2, 503}, 620503},
      {{RuleSet::SpiderFourSuits, 9, 999}, 790999},
  };
  // For example {KlondikeDrawThree, 4, 17} gives 3, 4 and 0017, so 340017, and that number leads
  // back to the same place.
  for (const auto& c : cases) {
    EXPECT_EQ(DealNumber::Of(c.place), c.number);
    EXPECT_EQ(DealNumber::PlaceOf(c.number), c.place);
    EXPECT_EQ(DealNumber::Parse(std::to_string(c.number)), c.number);
  }
  EXPECT_EQ(DealNumber::Text(340017), "Deal 340017");
}

TEST(DealNumberTest, PlacesBeyondTheDigitsHaveNone) {
  // A middle field of 10 or a last field of 10000 needs one digit too many.
  for (const DealPlace& place : {DealPlace{RuleSet::SpiderTwoSuits, 10, 0}, DealPlace{RuleSet::SpiderFourSuits, 1, -1},
                                 DealPlace{RuleSet::KlondikeDrawOne, 10, 0}, DealPlace{RuleSet::KlondikeDrawOne, 0, 10000},
                                 DealPlace{RuleSet::KlondikeDrawThree, -1, 0}}) {
    EXPECT_FALSE(DealNumber::Of(place));
  }
}

TEST(DealNumberTest, NumbersNoPlaceHasAreRefused) {
  // Either there are not six digits, or no rule set has the leading digit, as with 2, 4, 8 and 9.
  for (std::int32_t number : {0, 99999, 200000, 299999, 400000, 499999, 800000, 999999, -100000}) {
    EXPECT_FALSE(DealNumber::PlaceOf(number)) << number;
  }
  // The last two texts are six characters long, but not six digits.
  for (const char* typed : {"", "12345", "1234567", "12a456", "-10000", " 10000"}) {
    EXPECT_FALSE(DealNumber::Parse(typed)) << typed;
  }
}

}  // namespace
}  // namespace VOK
