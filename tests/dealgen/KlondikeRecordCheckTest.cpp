/*
 * Checks the deck and solution checkers, which answer a bad input with a text naming its fault.
 */
#include <gtest/gtest.h>

#include "tests/solver/klondike/KlondikeTestDeals.h"
#include "tools/dealgen/DealSolver.h"
#include "tools/dealgen/KlondikeRecordCheck.h"

namespace dealgen {
namespace {

using VOK::SOLITAIRE::SOLDrawType;

TEST(CheckFullDeck, RefusesShortRepeatedAndForeignDecks) {
  auto full = commaText(testing::easyDeal());
  EXPECT_EQ(checkFullDeck(full, 52), std::nullopt);
  // The decks with a wrong card replace the last one, so the count stays 52 and the fault lies in
  // the card itself.
  struct Case {
    std::string deal;
    std::string says;
  } cases[] = {
      {"0,1,2", "holds 3 cards"},
      {full.substr(0, full.rfind(',')) + ",0", "twice"},
      {full.substr(0, full.rfind(',')) + ",52", "not a card"},
      {full.substr(0, full.rfind(',')) + ",x", "not a card"},
  };
  for (const Case& c : cases) {
    auto bad = checkFullDeck(c.deal, 52);
    ASSERT_TRUE(bad.has_value()) << c.deal;
    EXPECT_NE(bad->find(c.says), std::string::npos) << *bad;
  }
}

// Steps count from 0, so in 98,106,98,106 the second 106 is step 3. The row of 765 commas is
// reported as not won and not as too long, so empty entries do not count toward the limit of 255.
TEST(CheckKlondikeRecord, NamesTheFaultOfABadSolution) {
  std::string deal = commaText(testing::easyDeal());
  struct Case {
    std::string actions;
    std::string says;
  } cases[] = {
      {"", "not won"},
      {"98,98", "not won"},
      {"0", "step 0 (action 0) is refused"},
      {"98,106,98,106", "step 3 (action 106) is refused"},
      {std::string(255 * 3, ',') + "98", "not won"},
  };
  for (const Case& c : cases) {
    auto bad = checkKlondikeRecord(deal, c.actions, SOLDrawType::Draw1);
    ASSERT_TRUE(bad.has_value()) << c.actions;
    EXPECT_NE(bad->find(c.says), std::string::npos) << *bad;
  }
  // 256 real steps are one over the limit.
  auto tooLong = std::vector<std::uint8_t>(256, 98);
  auto bad = checkKlondikeRecord(deal, commaText(tooLong), SOLDrawType::Draw1);
  ASSERT_TRUE(bad.has_value());
  EXPECT_NE(bad->find("more than 255"), std::string::npos) << *bad;
}

}  // namespace
}  // namespace dealgen
