#include <string>

#include "solitaire_play/GameSave.h"
#include "solitaire_play/SOLResumeCheck.h"
#include "tests/fuzz/FuzzTarget.h"

// A stored Klondike game: the reader, the checks a resume makes before the board is rebuilt
// (the 52 cards, a reachable position), and the round trip of what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace VOK::SOLITAIRE;
  static const bool ready = cardolia_fuzz::QuietLog();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<GameSave> save = GameSave::FromJson(text, error);
  if (!save) {
    if (error.empty()) cardolia_fuzz::Fail("a refused saved game without a reason");
    return 0;
  }
  std::string again;
  const std::optional<GameSave> reread = GameSave::FromJson(save->ToJson(), again);
  if (!reread || !(*reread == *save)) cardolia_fuzz::Fail("a saved game does not read back as it was written");
  if (!save->CheckFullDeck().empty()) return 0;  // a resume deals anew
  const SOLResumeCheck::Verdict verdict = SOLResumeCheck::Check(*save);
  if (!verdict.problem.empty() && !verdict.turnUp.empty()) cardolia_fuzz::Fail("a refused position names cards to turn");
  for (int card : verdict.turnUp)
    if (card < 0 || card > 51 || save->CardFlip[static_cast<std::size_t>(card)])
      cardolia_fuzz::Fail("a card to turn that is no face-down card");
  return 0;
}
