#pragma once
#include <cstdint>
#include <span>

#include "shell/RuleSet.h"
#include "shell/RuleStatistics.h"

namespace VOK {
namespace CORE {
class IOManager;
}

// The statistics of every rule set in the preference store, one JSON value per rule set under its
// own key. Every change reads the value, changes it and saves it at once. A value that cannot be
// read is logged and starts again from zero; no other stored value is touched.
class StatisticsStore {
 public:
  // Over IOManager::Instance().
  static StatisticsStore& Instance();

  explicit StatisticsStore(CORE::IOManager& io) : _io(io) {}

  RuleStatistics Get(RuleSet rules);
  void GameStarted(RuleSet rules);
  void GameWon(RuleSet rules, std::int64_t seconds, std::int32_t moves, std::int32_t score);
  // A new game of one of these rule sets begins: the game left open among them is lost.
  void GameAbandoned(std::span<const RuleSet> ruleSets);
  // The game left open among these rule sets ends without a result (its solution was shown).
  void GameClosedWithoutResult(std::span<const RuleSet> ruleSets);
  void Reset(RuleSet rules);

 private:
  void Put(RuleSet rules, const RuleStatistics& statistics);

  CORE::IOManager& _io;
};

}  // namespace VOK
