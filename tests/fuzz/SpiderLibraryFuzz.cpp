#include <algorithm>

#include "spider/SPIController.h"
#include "spider/SPIDeck.h"
#include "spider/SPIUtils.h"
#include "tests/fuzz/FuzzTarget.h"

// A Spider library file: the record reader, then every record's board rebuilt for each suit count
// and its solution replayed until a step is refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace VOK::SPIDER;
  static const bool ready = cardolia_fuzz::QuietLog() && (SPIController::Instance().Initialize(), true);
  (void)ready;
  std::string error;
  const auto games = SPIUtils::LoadGame(std::span<const std::uint8_t>(data, size), &error);
  if (!games) {
    if (error.empty()) cardolia_fuzz::Fail("a refused library file without a reason");
    return 0;
  }
  for (const SPIGameRecord& game : *games) {
    for (SPIType type : {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit}) {
      SPIDeck deck(type);
      if (!deck.ResetFromClearString(game.deal, game.actions, game.steps, type)) continue;
      const int steps = std::min(deck.KnownActionsStepCount(), 1024);
      SPIPileName from, to;
      for (int step = 0; step < steps && deck.DoAction(step, from, to); ++step) {
      }
      (void)deck.IsWon();
    }
  }
  return 0;
}
