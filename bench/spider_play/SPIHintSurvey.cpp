// How often Spider's HINT points at the worker's winning line instead of the heuristic's choice:
// shipped library deals are played along their stored solutions on the headless screen, and
// before each move or row dealt the hint is asked once the position's verdict is in. Prints, per
// suit count, the hints asked, how many had a winning line known, and how many the line took over
// (every move of the heuristic's run, or the row it pointed at, lost the game), with the CPU time
// of this thread per hint (the proofs of the hint rule run on the game thread): median, 95th
// percentile and most.
// Usage: spider_hint_survey [deals per suit count = 20] [four-suit deals = the same]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>
#include <cstdlib>
#include <thread>

#include "bench/ThreadClock.h"
#include "SPIBenchScreen.h"
#include "spider/SPIUtils.h"
#include "spider_play/SPIAutoPlay.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIWinnability.h"

using namespace VOK;
using namespace VOK::SPIDER;

namespace {

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
  const int perSet = argc > 1 ? std::atoi(argv[1]) : 20;
  const int fourSuits = argc > 2 ? std::atoi(argv[2]) : perSet;
  PlayerOptions::Set(PlayerOption::SpiWinnability, true);
  bench::Screen screen;
  for (SPIType type : {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit}) {
    const int deals = type == SPIType::SPIFourSuit ? fourSuits : perSet;
    int asked = 0, withLine = 0, fromLine = 0;
    std::vector<double> ms;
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
          const double start = ThreadMilliseconds();
          ui.Hint(false);
          ms.push_back(ThreadMilliseconds() - start);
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
    std::printf("%s: %d deals, %d hints asked, %d with a winning line known, %d pointed at the line (%.2f %%); "
                "hint CPU median %.2f ms, 95th pct %.2f ms, most %.1f ms\n",
                name, deals, asked, withLine, fromLine, asked ? 100.0 * fromLine / asked : 0.0, Quantile(ms, 0.5),
                Quantile(ms, 0.95), Quantile(ms, 1.0));
    std::fflush(stdout);
  }
  return 0;
}
