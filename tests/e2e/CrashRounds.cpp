/*
 * Holds what tests that kill the app and resume it have in common: a work folder, a seeded random
 * choice of when to kill, and running figures. nextKill() draws and records a kind of kill,
 * killedAtStartUp() carries out the start-up kind, and countLost() and report() keep and print the
 * totals.
 */
#include "tests/e2e/CrashRounds.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "tests/e2e/AppSession.h"

namespace e2e {
namespace {

// Indexed by the value of Kill, so the order here must follow that enum.
const char* const kKillNames[] = {"start-up", "after a reply", "mid-animation", "during a new deal"};

}  // namespace

std::string CrashFigures::report(int rounds) const {
  std::ostringstream out;
  out << "[ crash    ] " << resumes << " resumes after " << rounds << " kills (";
  for (int k = 0; k < 4; ++k) out << (k ? ", " : "") << kills[k] << " " << kKillNames[k];
  out << "); " << movesPlayed << " acknowledged actions; torn resumes " << torn << "; lost acknowledged actions "
      << lostMoves << " in " << resumesLosingMoves << " resumes; killed mid-animation moves found made " << pendingLanded;
  return out.str();
}

CrashRounds::CrashRounds(const std::string& name, int defaultRounds, unsigned defaultSeed) {
  work_ = std::filesystem::temp_directory_path() / "cardolia_e2e" / (name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(work_);
  const char* rounds = std::getenv("CARDOLIA_CRASH_ROUNDS");
  // atoi gives 0 for text that is no number, so "abc" and "0" both mean one round.
  rounds_ = rounds ? std::max(1, std::atoi(rounds)) : defaultRounds;
  const char* seed = std::getenv("CARDOLIA_CRASH_SEED");
  random_.seed(seed ? static_cast<unsigned>(std::atoi(seed)) : defaultSeed);
}

void CrashRounds::TearDown() {
  if (!HasFailure()) std::filesystem::remove_all(work_);
}

Kill CrashRounds::nextKill() {
  const Kill kill = static_cast<Kill>(pick(4));
  ++figures_.kills[static_cast<int>(kill)];
  trail_ += std::string(trail_.empty() ? "" : ", ") + kKillNames[static_cast<int>(kill)];
  return kill;
}

bool CrashRounds::killedAtStartUp(Kill kill, AppSession& app) {
  // Other kinds are left untouched for the caller to carry out.
  if (kill != Kill::StartUp) return false;
  for (int i = pick(6); i > 0; --i) app.send({{"cmd", "advance"}, {"seconds", 0.1}, {"frame", 0.1}});
  app.kill();
  return true;
}

void CrashRounds::countLost(int lost) {
  figures_.lostMoves += lost;
  // Losses of 0, 2 and 1 give 3 lost moves in 2 resumes.
  if (lost > 0) ++figures_.resumesLosingMoves;
}

}  // namespace e2e
