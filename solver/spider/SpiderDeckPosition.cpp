/*
 * Turns a rules board into the solver's terms: cards become rank and suit bytes, piles become
 * columns and stock rows, and stored moves become action numbers. readSpiderPosition gives up at
 * the first part that does not fit and passes the finished position through checkSpiderPosition.
 * Columns and stock both go through solverCard, so their cards compare directly.
 */
#include "solver/spider/SpiderDeckPosition.h"

#include <algorithm>

#include "spider/SPIUtils.h"

namespace dealgen {

using VOK::SPIDER::SPICardState;
using VOK::SPIDER::SPIPileName;

int suitCount(VOK::SPIDER::SPIType type) {
  switch (type) {
    case VOK::SPIDER::SPIType::SPITwoSuit: return 2;
    case VOK::SPIDER::SPIType::SPIFourSuit: return 4;
    default: return 1;
  }
}

SpiderSolution storedSolutionFrom(const VOK::SPIDER::SPIDeck& deck, int step) {
  SpiderSolution line;
  for (int i = std::max(step, 0); i < deck.KnownActionsStepCount(); ++i) {
    const auto [from, to] = deck.KnownActions()[static_cast<std::size_t>(i)];
    const int action = VOK::SPIDER::SPIUtils::GetActionIndex(from, to);
    // A pair without an action number ends the line, so what is returned is the unbroken part
    // before it.
    if (action < 0) break;
    // Read before the push, so the size is the index this action is about to get, counted from
    // `step`.
    if (deck.IsGetOneCardAtStep(i)) line.oneCardSteps.push_back(static_cast<std::uint8_t>(line.actions.size()));
    line.actions.push_back(static_cast<std::uint8_t>(action));
  }
  return line;
}

// The game's suit blocks, numbered 0.. in block order among those the suit count uses.
std::uint8_t solverCard(const VOK::SPIDER::SPICard& card, int suits) {
  const int block = card.SuitNumber();
  // One suit folds all blocks into 0; two suits keep block 0 and fold the rest into 1.
  const int suit = suits == 4 ? block : suits == 2 ? (block == 0 ? 0 : 1) : 0;
  return SpiderPosition::card(card.RankOrder(), suit);
}

std::optional<SpiderPosition> readSpiderPosition(const VOK::SPIDER::SPIDeck& deck, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<SpiderPosition> {
    if (error) *error = why;
    return std::nullopt;
  };
  SpiderPosition p;
  p.suits = suitCount(deck.DrawType());
  for (int c = 0; c < SpiderPosition::kColumns; ++c)
    for (const auto& card : deck.Pile(static_cast<SPIPileName>(c))) {
      const bool down = deck.CardState(card) == SPICardState::Down;
      if (down && !p.faceUp[c].empty()) return fail("a face-down card lies on a face-up one");
      (down ? p.faceDown[c] : p.faceUp[c]).push_back(solverCard(card, p.suits));
    }
  for (int g = 0; g < SpiderPosition::kFoundations; ++g) {
    const auto size = deck.Pile(static_cast<SPIPileName>(static_cast<int>(SPIPileName::Foundation1) + g)).size();
    if (size != 0 && size != 13) return fail("a foundation holds part of a run");
    p.foundationFull[g] = size == 13;
  }
  const auto& stock = deck.CardsInStock();
  // The loop below takes whole rows off an unsigned count, which would wrap past zero on a
  // remainder.
  if (stock.size() % SpiderPosition::kColumns != 0) return fail("the stock does not hold whole rows");
  // Each deal gives column c the card c places below the stock's top.
  for (std::size_t top = stock.size(); top > 0; top -= SpiderPosition::kColumns) {
    std::array<std::uint8_t, SpiderPosition::kColumns> row{};
    for (int c = 0; c < SpiderPosition::kColumns; ++c) row[c] = solverCard(stock[top - 1 - c], p.suits);
    p.rows.push_back(row);
  }
  if (auto bad = checkSpiderPosition(p)) return fail(*bad);
  return p;
}

}  // namespace dealgen
