/*
 * Takes solved Spider deals for one, two and four suits, changes one thing in a copy and checks
 * that the record checker refuses it with the expected reason. goodRecord solves the deals once
 * and shares them; the helpers find a step of a certain kind, by its action code or by replaying
 * the game, and a Tamper edits the copy there. Untouched records have to pass as well, since a
 * refusal proves nothing otherwise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "spider/SPIDeck.h"
#include "spider/SPISupply.h"
#include "tests/solver/spider/SpiderTestSupport.h"
#include "tools/dealgen/SpiderRecordCheck.h"
#include "solver/spider/SpiderSolver.h"

namespace dealgen {
namespace {

using VOK::SPIDER::SPIDeck;
using VOK::SPIDER::SPIPileName;
using VOK::SPIDER::SPIType;

// A deal as 104 card numbers from 0 to 103, the action codes of its solution, and the increasing
// indices of those actions that are one-card steps. Empty actions mean that the solver found
// nothing.
struct Record {
  std::vector<std::uint8_t> deal;
  std::vector<std::uint8_t> actions;
  std::vector<std::uint8_t> steps;
};

// Codes below 80 send a completed run to a foundation; 170 is the largest code and deals from the
// stock.
bool isFoundationStep(std::uint8_t action) { return action < 80; }

// Meant for 2 and 4: any count but 2 takes the seed and position limit of four suits. A failed
// search gives a record with empty actions, which the tests catch before they use it.
Record suitedRecord(int suits) {
  const auto deal = testDeal(static_cast<std::uint64_t>(suits == 2 ? 12 : 13));
  SpiderSolveLimits limits;
  limits.seconds = 600;
  limits.positions = suits == 2 ? kSpiderTwoSuitPositions : kSpiderFourSuitPositions;
  limits.weights = spiderWeightsFor(suits);
  const SpiderSolveReport report = solveSpiderReport(deal, suits, limits);
  return report.solution ? Record{deal, report.solution->actions, report.solution->oneCardSteps} : Record{deal, {}, {}};
}

SPIType typeOf(int suits) {
  return suits == 4 ? SPIType::SPIFourSuit : suits == 2 ? SPIType::SPITwoSuit : SPIType::SPIOneSuit;
}

// A solver record of a deal that each suit count solves in its first beams.
const Record& goodRecord(int suits = 1) {
  // Solved on the first call and kept for the process, so the first test to ask pays for all three
  // searches. Callers share this data and have to copy a record before changing it.
  static const Record records[3] = {[] {
                                      const auto deal = testDeal(11);
                                      const auto solution = solveSpiderOneSuit(deal, 600);
                                      return solution ? Record{deal, solution->actions, solution->oneCardSteps}
                                                      : Record{deal, {}, {}};
                                    }(),
                                    suitedRecord(2), suitedRecord(4)};
  return records[suits == 1 ? 0 : suits == 2 ? 1 : 2];
}

// The first step that moves a run of several cards into an empty column.
std::size_t firstRunIntoEmptyColumn(const Record& r, int suits) {
  SPIDeck deck(typeOf(suits));
  const auto cards = VOK::SPIDER::SPISupply::DealFromPositions(typeOf(suits), recordText(r.deal));
  deck.ResetFromClearString(cards.value_or(""), recordText(r.actions), recordText(r.steps), typeOf(suits));
  for (int step = 0; step < deck.KnownActionsStepCount(); ++step) {
    const auto [from, to] = deck.KnownActions()[static_cast<std::size_t>(step)];
    // The test comes before DoAction, because the move itself fills the column and takes the cards
    // from their pile.
    if (IsTableau(to) && deck._IsPileEmpty(to) && deck.getOpenCards(from).size() > 1) return static_cast<std::size_t>(step);
    SPIPileName a{};
    SPIPileName b{};
    deck.DoAction(step, a, b);
  }
  // The size of the action list stands for no such step; the tamper that uses this checks for it.
  return r.actions.size();
}

std::size_t firstFoundationStep(const Record& r) {
  for (std::size_t i = 0; i < r.actions.size(); ++i) {
    if (isFoundationStep(r.actions[i])) return i;
  }
  return r.actions.size();
}

std::size_t firstDealStep(const Record& r) {
  for (std::size_t i = 0; i < r.actions.size(); ++i) {
    if (r.actions[i] == 170) return i;
  }
  return r.actions.size();
}

struct Tamper {
  const char* name;
  std::function<void(Record&, int suits)> change;
  const char* reason;  // a part of the expected error text
};

const Tamper kTampers[] = {
    {"last step dropped", [](Record& r, int) { r.actions.pop_back(); }, "leaves a completed run"},
    {"cut after a move that completes nothing",
     [](Record& r, int) {
       // Steps forward until the next action is no foundation step. A cut just before one would
       // leave a completed run on the board and give that error instead of the missing win.
       std::size_t end = r.actions.size() / 2;
       while (isFoundationStep(r.actions[end])) ++end;
       r.actions.resize(end);
     },
     "does not win"},
    {"foundation step dropped", [](Record& r, int) { r.actions.erase(r.actions.begin() + firstFoundationStep(r)); },
     "leaves the completed run"},
    {"deal marked as one-card step",
     [](Record& r, int) {
       r.steps.push_back(static_cast<std::uint8_t>(firstDealStep(r)));
       // The checker wants the indices increasing, so without the sort it could report their order
       // and hide the fault under test.
       std::sort(r.steps.begin(), r.steps.end());
     },
     "no move into an empty column"},
    {"run into an empty column marked as one-card step",
     [](Record& r, int suits) {
       const std::size_t step = firstRunIntoEmptyColumn(r, suits);
       // A failed ASSERT leaves only the lambda, so the test asks HasFatalFailure after calling
       // it.
       ASSERT_LT(step, r.actions.size());
       r.steps.push_back(static_cast<std::uint8_t>(step));
       std::sort(r.steps.begin(), r.steps.end());
     },
     ""},
    {"two deal cards swapped", [](Record& r, int) { std::swap(r.deal[0], r.deal[53]); }, ""},
    {"deal card repeated", [](Record& r, int) { r.deal[5] = r.deal[6]; }, "twice"},
    {"deal card missing", [](Record& r, int) { r.deal.pop_back(); }, "not 104"},
    {"card of another suit", [](Record& r, int) { r.deal[0] = 104; }, "holds 104"},
    {"action past the table", [](Record& r, int) { r.actions[0] = 171; }, "holds 171"},
    {"one-card step past the end", [](Record& r, int) { r.steps.push_back(static_cast<std::uint8_t>(r.actions.size())); },
     "past the solution"},
    {"one-card steps out of order", [](Record& r, int) { r.steps = {5, 3}; }, "increasing"},
    {"more than 255 steps", [](Record& r, int) { r.actions.assign(256, 170); }, "more than 255"},
};

// With one suit the two aces are the same card, so these are for the suited records only.
const Tamper kSuitedTampers[] = {
    {"aces of two suits swapped",
     [](Record& r, int suits) {
       // The first card of the second suit: the 104 numbers split into 52 per suit for two suits
       // and 26 for four. The deal stays a full set of cards, so the fault has to show in the
       // replay.
       const int otherAce = suits == 2 ? 52 : 26;
       std::swap(*std::find(r.deal.begin(), r.deal.end(), 0), *std::find(r.deal.begin(), r.deal.end(), otherAce));
     },
     ""},
};

// gtest finds this by argument-dependent lookup and prints the name; otherwise it would dump the
// bytes of the struct.
void PrintTo(const Tamper& tamper, std::ostream* os) { *os << tamper.name; }

TEST(SpiderRecordCheckTest, SolverRecordIsGood) {
  for (const int suits : {1, 2, 4}) {
    const Record& r = goodRecord(suits);
    ASSERT_FALSE(r.actions.empty()) << suits << " suits";
    EXPECT_EQ(checkSpiderRecord(recordText(r.deal), recordText(r.actions), recordText(r.steps), typeOf(suits)),
              std::nullopt)
        << suits << " suits";
  }
}

// A record read as a deal of more suits moves runs that are no longer of one suit. (Under fewer
// suits a line may well stay legal: every run of four suits is a run of two.)
TEST(SpiderRecordCheckTest, ARecordFailsUnderMoreSuits) {
  const struct {
    int recordSuits;
    int checkSuits;
  } cases[] = {{1, 2}, {1, 4}, {2, 4}};
  for (const auto& c : cases) {
    const Record& r = goodRecord(c.recordSuits);
    EXPECT_TRUE(checkSpiderRecord(recordText(r.deal), recordText(r.actions), recordText(r.steps), typeOf(c.checkSuits))
                    .has_value())
        << c.recordSuits << " read as " << c.checkSuits;
  }
}

// (tamper, suits)
class SpiderRecordTamperTest : public ::testing::TestWithParam<std::tuple<Tamper, int>> {};

TEST_P(SpiderRecordTamperTest, TamperedRecordIsNamedBad) {
  const auto& [tamper, suits] = GetParam();
  Record r = goodRecord(suits);
  ASSERT_FALSE(r.actions.empty());
  tamper.change(r, suits);
  if (HasFatalFailure()) return;
  const auto error = checkSpiderRecord(recordText(r.deal), recordText(r.actions), recordText(r.steps), typeOf(suits));
  ASSERT_TRUE(error.has_value()) << tamper.name;
  EXPECT_NE(error->find(tamper.reason), std::string::npos) << *error;
}

// Each of the 13 tampers runs with each suit count, giving 39 tests.
INSTANTIATE_TEST_SUITE_P(Tampers, SpiderRecordTamperTest,
                         ::testing::Combine(::testing::ValuesIn(kTampers), ::testing::Values(1, 2, 4)));
INSTANTIATE_TEST_SUITE_P(SuitedTampers, SpiderRecordTamperTest,
                         ::testing::Combine(::testing::ValuesIn(kSuitedTampers), ::testing::Values(2, 4)));

TEST(SpiderRecordCheckTest, TextThatIsNotTheLibraryFormIsBad) {
  const Record& r = goodRecord();
  const std::string deal = recordText(r.deal);
  const std::string actions = recordText(r.actions);
  const std::string steps = recordText(r.steps);
  // The first three rows spoil one text each: a leading space, a trailing comma, an entry that is
  // no number.
  const std::string forms[][3] = {
      {" " + deal, actions, steps},
      {deal, actions + ",", steps},
      {deal, actions, steps + ",x"},
      {deal, "", ""},
  };
  for (const auto& form : forms) EXPECT_TRUE(checkSpiderRecord(form[0], form[1], form[2]).has_value()) << form[1];
}

}  // namespace
}  // namespace dealgen
