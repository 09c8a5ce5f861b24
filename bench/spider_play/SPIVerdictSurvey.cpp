// "Still winnable?" along the stored solutions of shipped Spider library deals: every position on
// the way to the win is judged as the game judges it after a move, and must not come out lost
// (the stored line is a witness). Prints the CPU time of this thread to a verdict (median, 95th
// percentile) and the share of unknown verdicts per suit count; exits 1 when a position on a
// stored line is called lost.
// Usage: spider_verdict_survey [deals per suit count = 20] [every n-th step = 1] [data folder]
//        [suit counts, e.g. 4 or 12 = 124] [file for one line per position: suits deal step ms verdict]
//        [cold = each question alone | warm = each given the last winning line, as the screen does;
//        the screen also gives the deal's first question the stored solution, which warm leaves
//        out: the survey's player follows that very line, so every answer would be a replay |
//        player = a player who plays the last verdict's first move, and every fifth move a random
//        legal one instead, from the deal until it is won or stops being known winnable; each
//        question is given the last line as the screen gives it]
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/ThreadClock.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "solver/spider/SpiderDeckPosition.h"
#include "solver/spider/SpiderPositionSolver.h"
#include "spider/SPIDealLibrary.h"
#include "spider/SPIDeck.h"
#include "spider_play/SPIBoardPosition.h"
#include "storage/AppSettings.h"

using namespace VOK;
using namespace VOK::SPIDER;

namespace {

// The deal's positions as the player of the "player" mode reaches them, each judged as the
// screen judges it; the figures go to ms, unknown and lost.
void PlayDeal(SPIDeck& board, int seed, std::vector<double>& ms, int& unknown, int& lost, std::FILE* perPosition) {
  std::mt19937 random(static_cast<unsigned>(seed));
  dealgen::SpiderSolution line = dealgen::storedSolutionFrom(board, 0);
  for (int move = 0; move < 400 && !board.IsWon(); ++move) {
    const auto position = dealgen::readSpiderPosition(board);
    if (!position) return;
    const std::atomic<bool> cancel{false};
    const double start = ThreadMilliseconds();
    const dealgen::SpiderAnswer answer = dealgen::solveSpiderPosition(*position, {}, &cancel, &line);
    ms.push_back(ThreadMilliseconds() - start);
    if (perPosition)
      std::fprintf(perPosition, "%d %d %d %.2f %d\n", position->suits, seed, move, ms.back(), static_cast<int>(answer.verdict));
    unknown += answer.verdict == dealgen::SpiderVerdict::Unknown;
    lost += answer.verdict == dealgen::SpiderVerdict::Lost;
    if (answer.verdict != dealgen::SpiderVerdict::Solved || answer.solution.actions.empty()) return;
    line = {answer.solution.actions, {}};  // the screen's verdict keeps the actions only
    std::vector<int> legal;
    for (int a = 80; a < 170; ++a) {
      const auto [f, t] = SPIUtils::GetAction(a);
      if (!board.CanMove(f, t).empty()) legal.push_back(a);
    }
    const auto& one = answer.solution.oneCardSteps;
    const bool deviate = random() % 5 == 0 && !legal.empty();
    const bool oneCard = !deviate && std::find(one.begin(), one.end(), 0) != one.end();
    const auto [from, to] = SPIUtils::GetAction(deviate ? legal[random() % legal.size()] : answer.solution.actions.front());
    if (!board.Move(from, to, oneCard)) return;
  }
}

const char* Name(SPIType type) {
  return type == SPIType::SPIOneSuit ? "one suit" : type == SPIType::SPITwoSuit ? "two suits" : "four suits";
}

}  // namespace

int main(int argc, char** argv) {
  const int perSet = argc > 1 ? std::atoi(argv[1]) : 20;
  const int stride = std::max(1, argc > 2 ? std::atoi(argv[2]) : 1);
  const std::string dataFolder = argc > 3 && argv[3][0] != '\0' ? argv[3] : std::string(CARDOLIA_SOURCE_DIR) + "/data";
  const std::string suitCounts = argc > 4 ? argv[4] : "124";
  std::FILE* perPosition = argc > 5 && argv[5][0] != '\0' ? std::fopen(argv[5], "w") : nullptr;
  const std::string mode = argc > 6 ? argv[6] : "cold";
  const bool warm = mode == "warm";
  eng::ScopedLogCapture quiet;
  CORE::AppSettings::Install(CORE::AppSettings::Load(dataFolder + "/settings.json"));
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(dataFolder, "user-data"));
  SPIDealLibrary library;
  std::string error;
  if (!library.Load(error)) return std::fprintf(stderr, "the library cannot be read: %s\n", error.c_str()), 1;
  bool sound = true;
  for (SPIType type : {SPIType::SPIOneSuit, SPIType::SPITwoSuit, SPIType::SPIFourSuit}) {
    if (suitCounts.find(static_cast<char>('0' + dealgen::suitCount(type))) == std::string::npos) continue;
    std::vector<double> ms;
    int unknown = 0, lost = 0;
    // Deals spread over the whole list, every file's share alike.
    const int count = library.DealCount(type);
    for (int d = 0; d < perSet && count > 0; ++d) {
      const int n = static_cast<int>(static_cast<long long>(d) * count / std::max(1, perSet));
      SPIDeck board(type);
      if (!library.LayOutDeal(type, n, board)) return std::fprintf(stderr, "%s deal %d cannot be laid out\n", Name(type), n), 1;
      if (mode == "player") {
        PlayDeal(board, n, ms, unknown, lost, perPosition);
        continue;
      }
      dealgen::SpiderSolution lastLine;
      for (int step = 0; step <= board.KnownActionsStepCount(); ++step) {
        if (step % stride == 0) {
          const auto position = dealgen::readSpiderPosition(board);
          if (!position) return std::fprintf(stderr, "%s deal %d step %d: no position\n", Name(type), n, step), 1;
          const std::atomic<bool> cancel{false};
          const double start = ThreadMilliseconds();
          const PLAY::Verdict verdict = JudgePosition(*position, cancel, warm ? &lastLine : nullptr);
          ms.push_back(ThreadMilliseconds() - start);
          if (verdict.state == PLAY::Winnable::Yes) lastLine = {verdict.line, {}};
          if (perPosition)
            std::fprintf(perPosition, "%d %d %d %.2f %d\n", dealgen::suitCount(type), n, step, ms.back(), static_cast<int>(verdict.state));
          if (verdict.state == PLAY::Winnable::Unknown) ++unknown;
          if (verdict.state == PLAY::Winnable::Lost) {
            ++lost;
            std::fprintf(stderr, "%s deal %d step %d: a position on the stored line was called lost\n", Name(type), n, step);
          }
        }
        SPIPileName from, to;
        if (step < board.KnownActionsStepCount()) board.DoAction(step, from, to);
      }
    }
    std::sort(ms.begin(), ms.end());
    const auto at = [&ms](double q) { return ms.empty() ? 0.0 : ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    std::printf("%s%s: %zu positions of %d deals: CPU median %.1f ms, 95th percentile %.1f ms, max %.1f ms; unknown %d (%.2f %%), lost %d\n",
                mode == "cold" ? "" : (mode + ", ").c_str(), Name(type), ms.size(), perSet, at(0.5), at(0.95), at(1.0), unknown,
                100.0 * unknown / std::max<std::size_t>(1, ms.size()), lost);
    std::fflush(stdout);
    sound = sound && (lost == 0 || mode == "player");
  }
  if (perPosition) std::fclose(perPosition);
  return sound ? 0 : 1;
}
