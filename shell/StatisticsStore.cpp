/*
 * Turns game events into changes of the stored statistics: an event loads the rule set's value
 * through Get, changes that copy and writes it back through Put. The class keeps no statistics in
 * memory, so the preference store is the only place they live. Whether a game is open decides if a
 * start, an abandonment or a close changes anything.
 */
#include "shell/StatisticsStore.h"

#include "engine/platform/Log.h"
#include "storage/IOManager.h"

namespace VOK {

StatisticsStore& StatisticsStore::Instance() {
  static StatisticsStore* instance = new StatisticsStore(CORE::IOManager::Instance());
  return *instance;
}

RuleStatistics StatisticsStore::Get(RuleSet rules) {
  const char* key = RuleSetStatisticsKey(rules);
  if (!_io.HasKey(key)) return {};
  std::string error;
  if (std::optional<RuleStatistics> stored = RuleStatistics::FromJson(_io.GetString(key), error)) return *stored;
  eng::log("StatisticsStore: the " + RuleSetTitle(rules) + " statistics cannot be read (" + error +
           "); they start again from zero");
  // Zeros replace the unreadable value at once, so later reads do not meet it again.
  Put(rules, {});
  return {};
}

void StatisticsStore::Put(RuleSet rules, const RuleStatistics& statistics) {
  _io.Set(RuleSetStatisticsKey(rules), statistics.ToJson(), true);
}

void StatisticsStore::GameStarted(RuleSet rules) {
  RuleStatistics s = Get(rules);
  // A start while a game is still open changes nothing.
  if (s.IsOpen()) return;
  s.Start();
  Put(rules, s);
}

void StatisticsStore::GameWon(RuleSet rules, std::int64_t seconds, std::int32_t moves, std::int32_t score) {
  RuleStatistics s = Get(rules);
  s.Win(seconds, moves, score);
  Put(rules, s);
}

void StatisticsStore::GameAbandoned(std::span<const RuleSet> ruleSets) {
  for (RuleSet rules : ruleSets) {
    RuleStatistics s = Get(rules);
    // A rule set with no open game is neither given a loss nor rewritten.
    if (!s.IsOpen()) continue;
    s.Lose();
    Put(rules, s);
  }
}

void StatisticsStore::GameClosedWithoutResult(std::span<const RuleSet> ruleSets) {
  for (RuleSet rules : ruleSets) {
    RuleStatistics s = Get(rules);
    if (!s.IsOpen()) continue;
    s.CloseWithoutResult();
    Put(rules, s);
  }
}

void StatisticsStore::Reset(RuleSet rules) { Put(rules, {}); }

}  // namespace VOK
