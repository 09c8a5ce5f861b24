#include <algorithm>

#include "solitaire/SOLController.h"
#include "solitaire/SOLDeck.h"
#include "solitaire/SOLUtils.h"
#include "tests/fuzz/FuzzTarget.h"

// A Klondike library file: the record reader, then every record's board rebuilt under both draw
// rules and its solution replayed until a step is refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace VOK::SOLITAIRE;
  static const bool ready = cardolia_fuzz::QuietLog() && (SOLController::Instance().Initialize(), true);
  (void)ready;
  std::string error;
  const auto games = SOLUtils::LoadGame(std::span<const std::uint8_t>(data, size), &error);
  if (!games) {
    if (error.empty()) cardolia_fuzz::Fail("a refused library file without a reason");
    return 0;
  }
  for (const auto& [deal, actions] : *games) {
    for (SOLDrawType draw : {SOLDrawType::Draw1, SOLDrawType::Draw3}) {
      SOLDeck deck;
      if (!deck.ResetFromClearString(deal, actions, draw)) continue;
      const int steps = std::min(deck.KnownActionsStepCount(), 512);
      SOLPileName from, to;
      for (int step = 0; step < steps && deck.DoAction(step, from, to); ++step) {
      }
      (void)deck.IsWon();
    }
  }
  return 0;
}
