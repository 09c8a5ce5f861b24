// How often HINT points at the worker's winning line instead of the heuristic's choice: the
// shipped deals are played along their stored solutions on the headless screen, and before each
// step the hint is asked once the position's verdict is in. Prints, per rule, the hints asked, how
// many had a winning line known, and how many the line took over (the heuristic's card lost the
// game every way).
// Usage: solitaire_hint_survey [deals per rule = 20]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "SOLBenchScreen.h"
#include "solitaire_play/SOLAutoPlay.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLHint.h"
#include "solitaire_play/SOLWinnability.h"

using namespace VOK::SOLITAIRE;

int main(int argc, char** argv) {
  const int perRule = argc > 1 ? std::atoi(argv[1]) : 20;
  bench::SOLBenchScreen screen;
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    int asked = 0, withLine = 0, fromLine = 0;
    for (int n = 0; n < perRule; ++n) {
      screen.OpenDeal(rules, n * 97);
      screen.driver->advance(3.0);
      SOLGamePlayManager& manager = screen.Manager();
      SOLHint& hint = *manager.object().getComponent<SOLHint>();
      SOLAutoPlay& player = *manager.object().getComponent<SOLAutoPlay>();
      const SOLWinnability& judge = *screen.driver->engine().findComponent<SOLWinnability>();
      const int steps = SOLDeckManager::Instance().GetStep();
      for (int i = 0; i < steps && !manager.IsWin(); ++i) {
        for (int wait = 0; wait < 20000 && (judge.State() == "deciding" || judge.State() == "hidden"); ++wait) {
          screen.driver->step(bench::kFrame);
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        hint.Hint();
        ++asked;
        withLine += judge.WinningLine() ? 1 : 0;
        fromLine += hint.LastFromLine() ? 1 : 0;
        manager.ResetHint();
        if (!player.PlayStep(i)) break;
        screen.driver->advance(0.6);
      }
    }
    std::printf("%s: %d hints asked, %d with a winning line known, %d pointed at the line (%.2f %%)\n",
                rules == SOLRules::OneCard ? "draw one" : "draw three", asked, withLine, fromLine,
                asked ? 100.0 * fromLine / asked : 0.0);
  }
  return 0;
}
