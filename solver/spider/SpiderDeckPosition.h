#pragma once
#include <optional>
#include <string>

#include "solver/spider/SpiderPosition.h"
#include "spider/SPIDeck.h"

namespace dealgen {

// The position on a one-suit rules board, as the solver takes it; nothing (and the reason in
// `error`) for another suit count or a board that holds no position of the game.
std::optional<SpiderPosition> readSpiderPosition(const VOK::SPIDER::SPIDeck& deck, std::string* error = nullptr);

}  // namespace dealgen
