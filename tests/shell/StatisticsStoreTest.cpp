/*
 * Replays short histories of play against StatisticsStore and compares the figures it gives for
 * each rule set. Events are functions run on the fixture, so a history is plain data that can mix
 * starts, wins, abandoned games and restarts of the program. Further tests cover missing and
 * unreadable stored values, resetting one rule set, and the exact JSON text that RuleStatistics is
 * stored as.
 */
#include "shell/StatisticsStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ScopedLogCapture.h"
#include "shell/GameConfig.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"

namespace VOK {
namespace {

bool InstallStatsIdentifier() {
  eng::ScopedLogCapture quiet;
  CORE::AppSettings::Install(CORE::AppSettings::Parse(R"({"ApplicationIdentifier":"org.test.stats"})", "test"));
  return true;
}

constexpr RuleSet D1 = RuleSet::KlondikeDrawOne;
constexpr RuleSet D3 = RuleSet::KlondikeDrawThree;
constexpr RuleSet S1 = RuleSet::SpiderOneSuit;

class StatisticsStoreTest : public ::testing::Test {
 public:
  // The order of the members matters: identifier, preference store, IOManager, and last the
  // statistics store, which is built on the IOManager.
  bool installed = InstallStatsIdentifier();
  std::shared_ptr<eng::MemoryPreferenceStore> prefs = eng::Platform::useMemoryPrefs();
  std::unique_ptr<CORE::IOManager> io = std::make_unique<CORE::IOManager>();
  std::unique_ptr<StatisticsStore> store = std::make_unique<StatisticsStore>(*io);

  // A later run: new caches over the same preference store.
  void Restart() {
    // The store was built on *io, so it goes first; the next line destroys that manager.
    store.reset();
    io = std::make_unique<CORE::IOManager>();
    store = std::make_unique<StatisticsStore>(*io);
  }
};

// What a player does, as the games report it to the store.
using Event = std::function<void(StatisticsStoreTest&)>;
// The event looks up t.store when it runs, not when it is made, so it reaches the new store after
// a RestartApp earlier in the same history.
Event Start(RuleSet r) {
  return [r](StatisticsStoreTest& t) { t.store->GameStarted(r); };
}
Event Win(RuleSet r, int seconds, int moves, int score) {
  return [=](StatisticsStoreTest& t) { t.store->GameWon(r, seconds, moves, score); };
}
// A new Klondike deal: the Klondike game left open is lost.
Event NewKlondikeDeal() {
  // Covers both Klondike rule sets, since a new deal may follow a game played under either one.
  return [](StatisticsStoreTest& t) { t.store->GameAbandoned(kKlondikeRuleSets); };
}
// The player asks for the solution; the replay that follows reports nothing.
Event ShowKlondikeSolution() {
  return [](StatisticsStoreTest& t) { t.store->GameClosedWithoutResult(kKlondikeRuleSets); };
}
Event RestartApp() {
  return [](StatisticsStoreTest& t) { t.Restart(); };
}

// What Get should report for one rule set. The optional figures stay empty until there is a win,
// which keeps "no win yet" apart from a real zero.
struct Expected {
  RuleSet rules;
  int played, won, percent, streak, bestStreak;
  std::optional<std::int64_t> bestSeconds = std::nullopt;
  std::optional<int> fewestMoves = std::nullopt, bestScore = std::nullopt;
  std::optional<std::int64_t> averageSeconds = std::nullopt;
};

// Events run in order on an empty store; afterwards each listed rule set is compared.
struct History {
  const char* name;
  std::vector<Event> events;
  std::vector<Expected> expected;
};

TEST_F(StatisticsStoreTest, HistoriesGiveTheirStatistics) {
  // Percentages and averages are rounded down. In "two wins, a loss, a win" 3 of 4 games are won,
  // so 75; the streak reaches 2, falls to 0 and ends at 1; the average is (200 + 100 + 301) / 3 =
  // 200. In the history with the solution shown, the middle game counts as played, so 2 of 3 gives
  // 66, yet the streak goes from 1 to 2. The single win with a score of -40 has -40 as its best,
  // not 0.
  const std::vector<History> histories = {
      {"one win", {Start(D1), Win(D1, 90, 120, 1200)}, {{D1, 1, 1, 100, 1, 1, 90, 120, 1200, 90}, {D3, 0, 0, 0, 0, 0}}},
      {"a started game abandoned is a loss", {Start(D1), NewKlondikeDeal()}, {{D1, 1, 0, 0, 0, 0}}},
      {"a deal left before its first move is not played", {NewKlondikeDeal(), NewKlondikeDeal()}, {{D1, 0, 0, 0, 0, 0}}},
      {"two wins, a loss, a win",
       {Start(D1), Win(D1, 200, 130, 900), Start(D1), Win(D1, 100, 110, 1100), Start(D1), NewKlondikeDeal(),
        Start(D1), Win(D1, 301, 150, 700)},
       {{D1, 4, 3, 75, 1, 2, 100, 110, 1100, 200}}},
      {"the solution shown neither wins nor breaks the streak",
       {Start(D1), Win(D1, 100, 100, 1000), Start(D1), ShowKlondikeSolution(), NewKlondikeDeal(), Start(D1),
        Win(D1, 120, 90, 800)},
       {{D1, 3, 2, 66, 2, 2, 100, 90, 1000, 110}}},
      {"a replay watched from the start counts nothing", {ShowKlondikeSolution(), NewKlondikeDeal()}, {{D1, 0, 0, 0, 0, 0}}},
      {"a resumed game won later",
       {Start(D3), RestartApp(), Start(D3), Win(D3, 400, 160, 600)},
       {{D3, 1, 1, 100, 1, 1, 400, 160, 600, 400}, {D1, 0, 0, 0, 0, 0}}},
      {"a resumed game abandoned later", {Start(D3), RestartApp(), NewKlondikeDeal()}, {{D3, 1, 0, 0, 0, 0}}},
      {"two rule sets interleaved",
       {Start(D1), Win(D1, 50, 100, 1500), Start(D3), NewKlondikeDeal(), Start(D1), Win(D1, 70, 105, 1400), Start(D3),
        Win(D3, 500, 170, -40)},
       {{D1, 2, 2, 100, 2, 2, 50, 100, 1500, 60}, {D3, 2, 1, 50, 1, 1, 500, 170, -40, 500}}},
      {"a Klondike deal does not touch Spider", {Start(S1), NewKlondikeDeal()}, {{S1, 1, 0, 0, 0, 0}}},
      {"a win whose first move was not counted still counts as played", {Win(D1, 10, 80, 2000)},
       {{D1, 1, 1, 100, 1, 1, 10, 80, 2000, 10}}},
      {"the first move of a game already open is counted once", {Start(D1), Start(D1), RestartApp(), Start(D1)},
       {{D1, 1, 0, 0, 0, 0}}},
  };
  for (const History& history : histories) {
    SCOPED_TRACE(history.name);
    // Each history gets an empty preference store, and the restart rebuilds the caches over it;
    // otherwise the counts of one history would run into the next.
    prefs = eng::Platform::useMemoryPrefs();
    Restart();
    for (const Event& event : history.events) event(*this);
    for (const Expected& e : history.expected) {
      SCOPED_TRACE(RuleSetTitle(e.rules));
      const RuleStatistics s = store->Get(e.rules);
      EXPECT_EQ(s.Played(), e.played);
      EXPECT_EQ(s.Won(), e.won);
      EXPECT_EQ(s.WinPercent(), e.percent);
      EXPECT_EQ(s.CurrentStreak(), e.streak);
      EXPECT_EQ(s.BestStreak(), e.bestStreak);
      EXPECT_EQ(s.BestSeconds(), e.bestSeconds);
      EXPECT_EQ(s.FewestMoves(), e.fewestMoves);
      EXPECT_EQ(s.BestScore(), e.bestScore);
      EXPECT_EQ(s.AverageWinSeconds(), e.averageSeconds);
    }
  }
}

TEST_F(StatisticsStoreTest, MissingValuesAreZeroAndNothingIsWritten) {
  eng::ScopedLogCapture log;
  for (RuleSet rules : kAllRuleSets) {
    // Reading must not store a default: the figures are all zero and the key is still absent
    // afterwards.
    EXPECT_EQ(store->Get(rules), RuleStatistics());
    EXPECT_FALSE(io->HasKey(RuleSetStatisticsKey(rules)));
  }
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(StatisticsStoreTest, AnUnreadableValueIsLoggedAndStartsFromZeroAlone) {
  // A valid value for the neighbouring rule set, which has to survive when the other one is thrown
  // away.
  const std::string good = [] {
    RuleStatistics s;
    s.Start();
    s.Win(60, 100, 900);
    return s.ToJson();
  }();
  // The entries with a full set of members break a single rule each, so a check that was dropped
  // shows up under its own name.
  const std::vector<std::pair<const char*, std::string>> bad = {
      {"not JSON", "{played:3"},
      {"not an object", "[1,2,3]"},
      {"empty", ""},
      {"a member missing", R"({"played":1,"won":0})"},
      {"a count below zero", R"({"played":-1,"won":0,"streak":0,"bestStreak":0,"bestSeconds":0,"fewestMoves":0,"bestScore":0,"totalWinSeconds":0,"open":false})"},
      {"a count as text", R"({"played":"2","won":0,"streak":0,"bestStreak":0,"bestSeconds":0,"fewestMoves":0,"bestScore":0,"totalWinSeconds":0,"open":false})"},
      {"more won than played", R"({"played":1,"won":2,"streak":0,"bestStreak":0,"bestSeconds":0,"fewestMoves":0,"bestScore":0,"totalWinSeconds":0,"open":false})"},
      {"open not a flag", R"({"played":1,"won":0,"streak":0,"bestStreak":0,"bestSeconds":0,"fewestMoves":0,"bestScore":0,"totalWinSeconds":0,"open":1})"},
  };
  using Sol = GameConfig::KEY_GAME_PLAY_SOLITAIRE;
  for (const auto& [name, value] : bad) {
    SCOPED_TRACE(name);
    prefs = eng::Platform::useMemoryPrefs();
    Restart();
    io->Set(RuleSetStatisticsKey(D1), value, true);
    io->Set(RuleSetStatisticsKey(D3), good, true);
    io->Set(Sol::KEY_SOL_WIN_COUNT, std::int32_t{7}, true);
    // Fresh caches make the next Get read the stored text again.
    Restart();
    // Capturing starts after the restart, so the message has to come from reading the value, not
    // from building the store.
    eng::ScopedLogCapture log;
    EXPECT_EQ(store->Get(D1), RuleStatistics());
    EXPECT_TRUE(log.contains("KLONDIKE DRAW 1 statistics cannot be read"));
    // Once replaced, the value reads again without a word.
    Restart();
    EXPECT_EQ(store->Get(D1), RuleStatistics());
    // Still the one line from the first read; the second read after the restart added none.
    EXPECT_EQ(log.lines().size(), 1u);
    // The other rule set's text is unchanged to the letter, and so is the win count stored under a
    // key of its own.
    EXPECT_EQ(io->GetString(RuleSetStatisticsKey(D3)), good);
    EXPECT_EQ(io->GetInt(Sol::KEY_SOL_WIN_COUNT), 7);
    // Counting goes on from zero.
    store->GameStarted(D1);
    EXPECT_EQ(store->Get(D1).Played(), 1);
  }
}

TEST_F(StatisticsStoreTest, ResetClearsOneRuleSetOnly) {
  for (RuleSet rules : {D1, D3}) {
    store->GameStarted(rules);
    store->GameWon(rules, 80, 100, 1000);
  }
  // Leaves a second game open, so that Reset has an open flag to clear. If the flag stayed, the
  // next first move would be taken as part of a game already counted.
  store->GameStarted(D1);
  store->Reset(D1);
  // Looks at what was saved, not at what the store still holds in memory.
  Restart();
  EXPECT_EQ(store->Get(D1), RuleStatistics());
  EXPECT_FALSE(store->Get(D1).IsOpen());
  EXPECT_EQ(store->Get(D3).Won(), 1);
}

TEST(RuleStatisticsTest, TheStoredFormRoundTrips) {
  // One win followed by an open game gives a value in which every member differs from its default,
  // including a negative best score. The open game already counts as played, but leaves the streak
  // at 1.
  RuleStatistics s;
  s.Start();
  s.Win(75, 101, -20);
  s.Start();
  std::string error;
  const std::optional<RuleStatistics> back = RuleStatistics::FromJson(s.ToJson(), error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, s);
  // Pins the names and order of the members; values already stored on a player's device have to
  // stay readable.
  EXPECT_EQ(s.ToJson(),
            R"({"played":2,"won":1,"streak":1,"bestStreak":1,"bestSeconds":75,"fewestMoves":101,"bestScore":-20,"totalWinSeconds":75,"open":true})");
}

}  // namespace
}  // namespace VOK
