#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "spider/SPIDeck.h"
#include "tests/solver/spider/SpiderTestSupport.h"
#include "tools/dealgen/SpiderRecordCheck.h"
#include "solver/spider/SpiderSolver.h"

namespace dealgen {
namespace {

using VOK::SPIDER::SPIDeck;
using VOK::SPIDER::SPIPileName;
using VOK::SPIDER::SPIType;

struct Record {
  std::vector<std::uint8_t> deal;
  std::vector<std::uint8_t> actions;
  std::vector<std::uint8_t> steps;
};

bool isFoundationStep(std::uint8_t action) { return action < 80; }

const Record& goodRecord() {
  static const Record record = [] {
    const auto deal = testDeal(11);
    const auto solution = solveSpiderOneSuit(deal, 600);
    return solution ? Record{deal, solution->actions, solution->oneCardSteps} : Record{deal, {}, {}};
  }();
  return record;
}

// The first step that moves a run of several cards into an empty column.
std::size_t firstRunIntoEmptyColumn(const Record& r) {
  SPIDeck deck(SPIType::SPIOneSuit);
  deck.ResetFromClearString(recordText(r.deal), recordText(r.actions), recordText(r.steps), SPIType::SPIOneSuit);
  for (int step = 0; step < deck.KnownActionsStepCount(); ++step) {
    const auto [from, to] = deck.KnownActions()[static_cast<std::size_t>(step)];
    if (IsTableau(to) && deck._IsPileEmpty(to) && deck.getOpenCards(from).size() > 1) return static_cast<std::size_t>(step);
    SPIPileName a{};
    SPIPileName b{};
    deck.DoAction(step, a, b);
  }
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
  std::function<void(Record&)> change;
  const char* reason;  // a part of the expected error text
};

const Tamper kTampers[] = {
    {"last step dropped", [](Record& r) { r.actions.pop_back(); }, "leaves a completed run"},
    {"cut after a move that completes nothing",
     [](Record& r) {
       std::size_t end = r.actions.size() / 2;
       while (isFoundationStep(r.actions[end])) ++end;
       r.actions.resize(end);
     },
     "does not win"},
    {"foundation step dropped", [](Record& r) { r.actions.erase(r.actions.begin() + firstFoundationStep(r)); },
     "leaves the completed run"},
    {"deal marked as one-card step",
     [](Record& r) {
       r.steps.push_back(static_cast<std::uint8_t>(firstDealStep(r)));
       std::sort(r.steps.begin(), r.steps.end());
     },
     "no move into an empty column"},
    {"run into an empty column marked as one-card step",
     [](Record& r) {
       const std::size_t step = firstRunIntoEmptyColumn(r);
       ASSERT_LT(step, r.actions.size());
       r.steps.push_back(static_cast<std::uint8_t>(step));
       std::sort(r.steps.begin(), r.steps.end());
     },
     ""},
    {"two deal cards swapped", [](Record& r) { std::swap(r.deal[0], r.deal[53]); }, ""},
    {"deal card repeated", [](Record& r) { r.deal[5] = r.deal[6]; }, "twice"},
    {"deal card missing", [](Record& r) { r.deal.pop_back(); }, "not 104"},
    {"card of another suit", [](Record& r) { r.deal[0] = 104; }, "holds 104"},
    {"action past the table", [](Record& r) { r.actions[0] = 171; }, "holds 171"},
    {"one-card step past the end", [](Record& r) { r.steps.push_back(static_cast<std::uint8_t>(r.actions.size())); },
     "past the solution"},
    {"one-card steps out of order", [](Record& r) { r.steps = {5, 3}; }, "increasing"},
    {"more than 255 steps", [](Record& r) { r.actions.assign(256, 170); }, "more than 255"},
};

void PrintTo(const Tamper& tamper, std::ostream* os) { *os << tamper.name; }

class SpiderRecordTamperTest : public ::testing::TestWithParam<Tamper> {};

TEST(SpiderRecordCheckTest, SolverRecordIsGood) {
  const Record& r = goodRecord();
  EXPECT_EQ(checkSpiderRecord(recordText(r.deal), recordText(r.actions), recordText(r.steps)), std::nullopt);
}

TEST_P(SpiderRecordTamperTest, TamperedRecordIsNamedBad) {
  Record r = goodRecord();
  ASSERT_FALSE(r.actions.empty());
  GetParam().change(r);
  if (HasFatalFailure()) return;
  const auto error = checkSpiderRecord(recordText(r.deal), recordText(r.actions), recordText(r.steps));
  ASSERT_TRUE(error.has_value()) << GetParam().name;
  EXPECT_NE(error->find(GetParam().reason), std::string::npos) << *error;
}

INSTANTIATE_TEST_SUITE_P(Tampers, SpiderRecordTamperTest, ::testing::ValuesIn(kTampers));

TEST(SpiderRecordCheckTest, TextThatIsNotTheLibraryFormIsBad) {
  const Record& r = goodRecord();
  const std::string deal = recordText(r.deal);
  const std::string actions = recordText(r.actions);
  const std::string steps = recordText(r.steps);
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
