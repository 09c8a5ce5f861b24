#pragma once
#include <optional>
#include <string>

#include "solver/spider/SpiderPosition.h"
#include "solver/spider/SpiderSolution.h"
#include "spider/SPIDeck.h"

namespace dealgen {

// The position on a rules board of any suit count, as the solver takes it; nothing (and the
// reason in `error`) for a board that holds no position of the game.
std::optional<SpiderPosition> readSpiderPosition(const VOK::SPIDER::SPIDeck& deck, std::string* error = nullptr);
int suitCount(VOK::SPIDER::SPIType type);
// The board's stored solution from step `step` on (its one-card steps counted from there): the
// line of the position reached after the first `step` steps.
SpiderSolution storedSolutionFrom(const VOK::SPIDER::SPIDeck& deck, int step);
// A game card as the solver takes it in a game of `suits` suits.
std::uint8_t solverCard(const VOK::SPIDER::SPICard& card, int suits);

}  // namespace dealgen
