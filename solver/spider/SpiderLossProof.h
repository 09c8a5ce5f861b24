#pragma once
#include <atomic>
#include <cstddef>

#include "solver/spider/SpiderPosition.h"

namespace dealgen {

enum class SpiderProof {
  Lost,      // every position reachable from it was visited and none is won
  Winnable,  // a won position was reached
  TooLarge,  // more positions than the bound, or cancelled: nothing is claimed
};

// Decides whether any position reachable from `position` is won by visiting all of them, at
// most `maxPositions` distinct ones (each kept as a key of about 120 bytes, the ones still to
// expand as boards too, so memory stays under maxPositions * 1 KB). Cheap when little can happen: no stock left, few face-down
// cards, few places for the runs to go.
SpiderProof proveSpiderLoss(const SpiderPosition& position, std::size_t maxPositions,
                            const std::atomic<bool>* cancel = nullptr);

}  // namespace dealgen
