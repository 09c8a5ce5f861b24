// How often Spider's HINT points at the worker's winning line instead of the heuristic's choice:
// shipped library deals are played along their stored solutions on the headless screen, and
// before each move or row dealt the hint is asked once the position's verdict is in. Prints, per
// suit count, the hints asked, how many had a winning line known, and how many the line took over
// (every move of the heuristic's run, or the row it pointed at, lost the game).
// Usage: spider_hint_survey [deals per suit count = 20] [four-suit deals = the same]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "SPIBenchScreen.h"
#include "spider/SPIUtils.h"
#include "spider_play/SPIAutoPlay.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIWinnability.h"

using namespace VOK;
using namespace VOK::SPIDER;

int main(int argc, char** argv) {
  const int perSet = argc > 1 ? std::atoi(argv[1]) : 20;
  const int fourSuits = argc > 2 ? std::atoi(argv[2]) : perSet;
  PlayerOptions::Set(PlayerOption::SpiWinnability, true);
  bench::Screen screen;
  for (SPIType type : {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit}) {
    const int deals = type == SPIType::SPIFourSuit ? fourSuits : perSet;
    int asked = 0, withLine = 0, fromLine = 0;
    for (int d = 0; d < deals; ++d) {
      screen.Open(nullptr, type, 0);
      const int count = screen.scope->Deck().Library().DealCount(type);
      screen.Open(nullptr, type, static_cast<int>(static_cast<long long>(d) * count / deals));
      screen.driver->advance(6.0);
      SPIGamePlayManagerUI& ui = screen.UI();
      SPIAutoPlay& player = *screen.driver->engine().findComponent<SPIAutoPlay>();
      const SPIWinnability& judge = *screen.driver->engine().findComponent<SPIWinnability>();
      const SPIDeckManager& deck = screen.scope->Deck();
      const int steps = deck.GetStep();
      for (int i = 0; i < steps && !ui.HadWon(); ++i) {
        const auto [from, to] = deck.Board().KnownActions()[static_cast<std::size_t>(i)];
        if (!IsFoundation(to)) {
          for (int wait = 0; wait < 60000 && (judge.State() == "deciding" || judge.State() == "hidden"); ++wait) {
            screen.driver->step(bench::kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
          ui.Hint(false);
          ++asked;
          withLine += judge.Winning() ? 1 : 0;
          fromLine += ui.LastHintFromLine() ? 1 : 0;
          ui.ResetHint();
        }
        if (!player.PlayStep(i)) break;
        screen.driver->advance(IsFoundation(to) ? 0.2 : 3.0);
      }
    }
    const char* name = type == SPIType::SPIOneSuit ? "one suit" : type == SPIType::SPITwoSuit ? "two suits" : "four suits";
    std::printf("%s: %d deals, %d hints asked, %d with a winning line known, %d pointed at the line (%.2f %%)\n", name,
                deals, asked, withLine, fromLine, asked ? 100.0 * fromLine / asked : 0.0);
    std::fflush(stdout);
  }
  return 0;
}
