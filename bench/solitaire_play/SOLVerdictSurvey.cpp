// "Still winnable?" along the stored solutions of shipped library deals: every position on the
// way to the win is judged as the game judges it after a move, and must come out winnable (the
// stored line is a witness). Prints the CPU time of this thread to a verdict (median, 95th percentile) and the
// share of unknown verdicts per rule; exits 1 when a position on a stored line is called lost.
// Usage: solitaire_verdict_survey [deals per rule = 50] [data folder = <source>/data]
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/ThreadClock.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "solitaire_play/SOLBoardPosition.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solver/klondike/KlondikeDeckPosition.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"

using namespace VOK;
using namespace VOK::SOLITAIRE;

namespace {

}  // namespace

int main(int argc, char** argv) {
  const int perRule = argc > 1 ? std::atoi(argv[1]) : 50;
  const std::string dataFolder = argc > 2 ? argv[2] : std::string(CARDOLIA_SOURCE_DIR) + "/data";
  eng::ScopedLogCapture quiet;
  CORE::AppSettings::Install(CORE::AppSettings::Load(dataFolder + "/settings.json"));
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(dataFolder, "user-data"));
  eng::Platform::useMemoryPrefs();
  CORE::IOManager io;
  SOLDeckManager deck;
  SOLDataManager data(io, deck);
  bool sound = true;
  for (SOLRules rules : {SOLRules::OneCard, SOLRules::ThreeCard}) {
    const auto& deals = deck.GetLibraryDeals(rules);
    std::vector<double> ms;
    int unknown = 0, lost = 0;
    for (int n = 0; n < perRule && n < static_cast<int>(deals.size()); ++n) {
      SOLDeck board;
      const auto& deal = deals[static_cast<std::size_t>(n)];
      if (!board.ResetFromClearString(deal, deck.GetLibrarySolution(rules, deal), static_cast<SOLDrawType>(rules))) {
        std::fprintf(stderr, "deal %d cannot be loaded\n", n);
        return 1;
      }
      for (int step = 0; step <= board.KnownActionsStepCount(); ++step) {
        const auto position = dealgen::readKlondikePosition(board);
        if (!position) return std::fprintf(stderr, "deal %d step %d: no position\n", n, step), 1;
        const std::atomic<bool> cancel{false};
        const double start = ThreadMilliseconds();
        const PLAY::Verdict verdict = JudgePosition(*position, cancel);
        ms.push_back(ThreadMilliseconds() - start);
        if (verdict.state == PLAY::Winnable::Unknown) ++unknown;
        if (verdict.state == PLAY::Winnable::Lost) {
          ++lost;
          std::fprintf(stderr, "deal %d step %d: a position on the stored line was called lost\n", n, step);
        }
        SOLPileName from, to;
        if (step < board.KnownActionsStepCount()) board.DoAction(step, from, to);
      }
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms.empty() ? 0.0 : ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    std::printf("%s: %zu positions of %d deals: CPU median %.1f ms, 95th percentile %.1f ms, max %.1f ms; unknown %d (%.2f %%), lost %d\n",
                rules == SOLRules::OneCard ? "draw one" : "draw three", ms.size(), perRule, at(0.5), at(0.95), at(1.0),
                unknown, 100.0 * unknown / std::max<std::size_t>(1, ms.size()), lost);
    sound = sound && lost == 0;
  }
  return sound ? 0 : 1;
}
