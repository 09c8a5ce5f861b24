/*
 * Solves one deal under the chosen rules and turns the solution into a library record. solve times
 * the work and hands it to the Klondike or Spider branch, which fills in the outcome. Either
 * branch replays its record through a checker first, so a record is stored only when the checker
 * has no complaint.
 */
#include "tools/dealgen/DealSolver.h"

#include <algorithm>
#include <chrono>

#include "solver/klondike/KlondikeActions.h"
#include "solver/spider/SpiderSolver.h"
#include "tools/dealgen/KlondikeRecordCheck.h"
#include "tools/dealgen/SpiderRecordCheck.h"

namespace dealgen {

namespace {

KlondikeSolverOptions klondikeOptions(const SolveBudget& budget, int draw) {
  KlondikeSolverOptions options = KlondikeSolverOptions::forDraw(draw);
  options.proofShare = 0;  // the library's deals are searched as they always were
  if (budget.klondikeExpansions > 0) options.maxExpansions = budget.klondikeExpansions;
  // Zero is a real setting for the shortening budgets, so only a negative value keeps the default,
  // unlike the expansions above.
  if (budget.klondikeShortening >= 0) options.shorteningExpansions = budget.klondikeShortening;
  if (budget.klondikeBeamShortening >= 0) options.beamShorteningExpansions = budget.klondikeBeamShortening;
  options.maxSeconds = budget.seconds;
  return options;
}

}  // namespace

std::uint64_t spiderDefaultPositions(RuleSet rules) {
  if (rules == RuleSet::SpiderTwoSuits) return kSpiderTwoSuitPositions;
  if (rules == RuleSet::SpiderFourSuits) return kSpiderFourSuitPositions;
  return 6'000'000;
}

std::string commaText(const std::vector<std::uint8_t>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) text += ',';
    // to_string prints the byte as a number, so 3 and 12 give "3,12"; an empty list gives empty
    // text.
    text += std::to_string(values[i]);
  }
  return text;
}

// The Klondike solver is built for every rule set, Spider included, so a draw below 1 is raised to
// 1.
DealSolver::DealSolver(RuleSet rules, const SolveBudget& budget)
    : rules_(rules), budget_(budget), klondike_(klondikeOptions(budget, std::max(1, ruleSetInfo(rules).draw))) {}

SolveOutcome DealSolver::solve(const std::vector<std::uint8_t>& deal) {
  auto start = std::chrono::steady_clock::now();
  SolveOutcome out;
  if (isSpider(rules_))
    solveSpider(deal, out);
  else
    solveKlondike(deal, out);
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return out;
}

void DealSolver::solveKlondike(const std::vector<std::uint8_t>& deal, SolveOutcome& out) {
  const int draw = ruleSetInfo(rules_).draw;
  KlondikeDeal compact = makeKlondikeDeal(deal, draw);
  KlondikeSolveResult result = klondike_.solve(compact);
  // Set before the early return, so an unsolved deal still reports its effort and whether the
  // search was exhausted.
  out.provenUnsolvable = result.exhausted;
  out.expansions = result.expansions;
  if (!result.solved) return;
  out.firstSteps = result.firstSolutionSteps;
  LibraryRecord record{deal, toKlondikeActions(compact, result.moves), {}};
  auto drawType = draw == 1 ? VOK::SOLITAIRE::SOLDrawType::Draw1 : VOK::SOLITAIRE::SOLDrawType::Draw3;
  // A value here is the complaint. It goes into rejected and the record stays unset, though
  // firstSteps is already filled in.
  if (auto bad = checkKlondikeRecord(commaText(record.deal), commaText(record.actions), drawType)) {
    out.rejected = *bad;
    return;
  }
  out.record = std::move(record);
}

void DealSolver::solveSpider(const std::vector<std::uint8_t>& deal, SolveOutcome& out) {
  const int suits = ruleSetInfo(rules_).suits;
  SpiderSolveLimits limits;
  // Without a time budget the limit is 1e9 seconds, some thirty years, which leaves the position
  // limit to end the search.
  limits.seconds = budget_.seconds > 0 ? budget_.seconds : 1e9;
  limits.positions = budget_.spiderPositions > 0 ? budget_.spiderPositions : spiderDefaultPositions(rules_);
  limits.weights = spiderWeightsFor(suits);
  SpiderSolveReport report = solveSpiderReport(deal, suits, limits);
  out.expansions = static_cast<std::int64_t>(report.positions);
  out.tooLong = report.tooLong;
  if (!report.solution) return;
  out.firstSteps = report.stepsFound;
  LibraryRecord record{deal, report.solution->actions, report.solution->oneCardSteps};
  if (auto bad = checkSpiderRecord(commaText(record.deal), commaText(record.actions), commaText(record.oneCardSteps),
                                   spiderType(rules_))) {
    out.rejected = *bad;
    return;
  }
  out.record = std::move(record);
}

}  // namespace dealgen
