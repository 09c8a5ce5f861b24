#include <string>

#include "spider_play/SPIGameSave.h"
#include "spider_play/SPIResumeCheck.h"
#include "tests/fuzz/FuzzTarget.h"

// A stored Spider game: the reader, the checks a resume makes before the board is rebuilt (the
// 104 cards of a suit count, a reachable position), and the round trip of what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace VOK::SPIDER;
  static const bool ready = cardolia_fuzz::QuietLog();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<SPIGameSave> save = SPIGameSave::FromJson(text, error);
  if (!save) {
    if (error.empty()) cardolia_fuzz::Fail("a refused saved game without a reason");
    return 0;
  }
  std::string again;
  const std::optional<SPIGameSave> reread = SPIGameSave::FromJson(save->ToJson(), again);
  if (!reread || !(*reread == *save)) cardolia_fuzz::Fail("a saved game does not read back as it was written");
  bool full = false;
  for (SPIType type : {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit}) full |= save->CheckFullDeck(type).empty();
  if (!full) return 0;  // a resume deals anew
  const SPIResumeCheck::Verdict verdict = SPIResumeCheck::Check(*save);
  if (!verdict.problem.empty() && !verdict.turnUp.empty()) cardolia_fuzz::Fail("a refused position names cards to turn");
  for (int card : verdict.turnUp) {
    bool onTop = false;
    for (const auto& column : save->indexCardInPlaying) onTop |= !column.lIndex.empty() && column.lIndex.back() == card;
    if (!onTop || save->flipCard[static_cast<std::size_t>(card)]) cardolia_fuzz::Fail("a card to turn that is no face-down top card");
  }
  return 0;
}
