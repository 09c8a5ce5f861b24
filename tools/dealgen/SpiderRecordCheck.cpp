/*
 * Validates a Spider record in two stages: first its three text lists as plain numbers, then the
 * solution on a rules board. The number checks come first because later steps use the values as
 * bit and step indices. Each helper returns a reason on failure and nothing on success, and the
 * first reason found ends the check. The replay looks at the board before each step, since its
 * extra rules concern the position the step starts from.
 */
#include "tools/dealgen/SpiderRecordCheck.h"

#include <algorithm>
#include <bitset>
#include <charconv>
#include <string_view>
#include <vector>

#include "spider/SPIDeck.h"
#include "spider/SPILogic.h"
#include "solver/spider/SpiderSolutionEncoder.h"
#include "solver/spider/SpiderSolver.h"
#include "spider/SPISupply.h"

namespace dealgen {
namespace {

using VOK::SPIDER::SPIDeck;
using VOK::SPIDER::SPILogic;
using VOK::SPIDER::SPIPileName;
using VOK::SPIDER::SPIType;

constexpr int kDealCards = 104;
constexpr int kLastAction = kSpiderDealAction;

std::string pileText(SPIPileName pile) {
  const int n = static_cast<int>(pile);
  if (VOK::SPIDER::IsTableau(pile)) return "Tableau" + std::to_string(n + 1);
  if (VOK::SPIDER::IsFoundation(pile)) return "Foundation" + std::to_string(n - 9);
  return "Stock";
}

std::string stepText(int step, SPIPileName from, SPIPileName to) {
  return "step " + std::to_string(step) + " (" + pileText(from) + " to " + pileText(to) + ")";
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a list in the library's text form: decimal numbers without leading zeros joined by
// single commas, each within [0, maxValue]; the empty text is the empty list.
std::optional<std::string> readList(std::string_view text, const char* what, int maxValue, std::vector<int>& values) {
  values.clear();
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Without a further comma find() returns npos, which min() turns into the end of the text, so
    // the last number needs no special case.
    const std::size_t end = std::min(text.find(',', pos), text.size());
    const std::string_view part = text.substr(pos, end - pos);
    // At most three digits are accepted, which also keeps the conversion below from overflowing an
    // int.
    const bool digits = !part.empty() && part.size() <= 3 && std::all_of(part.begin(), part.end(), isDigit);
    // The last test catches a trailing comma: in "7," the comma is at 1 and 1 + 1 equals the
    // length 2. A doubled comma as in "12,,5" gives an empty part and fails the digit test
    // instead.
    if (!digits || (part.size() > 1 && part[0] == '0') || end + 1 == text.size()) {
      return std::string(what) + " is not in the library's text form";
    }
    int value = 0;
    std::from_chars(part.data(), part.data() + part.size(), value);
    if (value > maxValue) return std::string(what) + " holds " + std::to_string(value);
    values.push_back(value);
    pos = end + 1;
  }
  return std::nullopt;
}

// Exactly 104 cards with no repeat, each already limited to 0..103 by readList(), means that every
// position occurs once. That range also matters to the bitset, whose test() throws on an index
// outside it.
std::optional<std::string> checkDeal(const std::vector<int>& cards) {
  if (cards.size() != kDealCards) return "the deal holds " + std::to_string(cards.size()) + " cards, not 104";
  std::bitset<kDealCards> seen;
  for (const int c : cards) {
    if (seen.test(static_cast<std::size_t>(c))) return "the deal holds card " + std::to_string(c) + " twice";
    seen.set(static_cast<std::size_t>(c));
  }
  return std::nullopt;
}

// Each entry is a zero-based index into the solution, so a solution of 120 steps allows 0 to 119.
// Strictly increasing order also rules out duplicates.
std::optional<std::string> checkSteps(const std::vector<int>& steps, std::size_t stepCount) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (static_cast<std::size_t>(steps[i]) >= stepCount) return "one-card step " + std::to_string(steps[i]) + " is past the solution";
    if (i > 0 && steps[i] <= steps[i - 1]) return "the one-card steps are not in increasing order";
  }
  return std::nullopt;
}

// Columns whose movable run ends in a finished king-to-ace run.
std::vector<SPIPileName> completedRuns(const SPIDeck& deck) {
  std::vector<SPIPileName> piles;
  for (int t = 0; t < VOK::SPIDER::kSPITableauCount; ++t) {
    const auto pile = static_cast<SPIPileName>(t);
    if (SPILogic::EndsWithFoundationRun(deck.getOpenCards(pile))) piles.push_back(pile);
  }
  return piles;
}

// Must be called before the step is played, because it judges the board the step starts from:
// which runs are already complete and whether the target column is still empty.
std::optional<std::string> checkStepRules(const SPIDeck& deck, int step) {
  const auto [from, to] = deck.KnownActions()[static_cast<std::size_t>(step)];
  const std::vector<SPIPileName> pending = completedRuns(deck);
  // With a completed run on the table, the step must go to a foundation and start from one of the
  // completed columns. If two runs are complete, either may go first; the next call then demands
  // the other.
  if (!pending.empty() && (!VOK::SPIDER::IsFoundation(to) || std::find(pending.begin(), pending.end(), from) == pending.end())) {
    return stepText(step, from, to) + " leaves the completed run on " + pileText(pending.front()) + " on the table";
  }
  // Only steps marked as one-card are held to this. A move of one card into an empty column that
  // isn't marked passes.
  if (deck.IsGetOneCardAtStep(step) && !(VOK::SPIDER::IsTableau(from) && VOK::SPIDER::IsTableau(to) && deck._IsPileEmpty(to))) {
    return stepText(step, from, to) + " is a one-card step but no move into an empty column";
  }
  return std::nullopt;
}

std::optional<std::string> replay(SPIDeck& deck) {
  for (int step = 0; step < deck.KnownActionsStepCount(); ++step) {
    if (auto error = checkStepRules(deck, step)) return error;
    // Taken before DoAction() so that a refusal can name the piles; doneFrom and doneTo are just
    // outputs the call requires.
    const auto [from, to] = deck.KnownActions()[static_cast<std::size_t>(step)];
    SPIPileName doneFrom{};
    SPIPileName doneTo{};
    if (!deck.DoAction(step, doneFrom, doneTo)) return stepText(step, from, to) + " is refused by the rules";
  }
  // The per-step check sees only positions before a step, so a run completed by the very last step
  // has to be looked for here.
  if (!completedRuns(deck).empty()) return "the last step leaves a completed run on the table";
  if (!deck.IsWon()) return "the solution does not win the deal";
  return std::nullopt;
}

}  // namespace

// The order of the checks matters: checkDeal() relies on the card range from readList(),
// checkSteps() needs the parsed solution's length, and the board is built only once all three
// lists have passed.
std::optional<std::string> checkSpiderRecord(const std::string& dealString, const std::string& actionString,
                                             const std::string& stepString, SPIType type) {
  std::vector<int> cards;
  std::vector<int> actions;
  std::vector<int> steps;
  if (auto error = readList(dealString, "the deal", kDealCards - 1, cards)) return error;
  if (auto error = checkDeal(cards)) return error;
  if (auto error = readList(actionString, "the solution", kLastAction, actions)) return error;
  if (actions.size() > static_cast<std::size_t>(kSpiderMaxSteps)) return "the solution has " + std::to_string(actions.size()) + " steps, more than 255";
  if (auto error = readList(stepString, "the one-card step list", 255, steps)) return error;
  if (auto error = checkSteps(steps, actions.size())) return error;
  // Turns supply positions into the card text the board is reset from, which depends on the suit
  // count.
  const std::optional<std::string> cardsText = VOK::SPIDER::SPISupply::DealFromPositions(type, dealString);
  if (!cardsText) return "the deal holds a card outside the supply";
  SPIDeck deck(type);
  if (!deck.ResetFromClearString(*cardsText, actionString, stepString, type)) return "the rules board refuses the record";
  return replay(deck);
}

}  // namespace dealgen
