// Game-thread cost of writing the Klondike saved game through IOManager onto the SQLite store.
// The CPU column is the benchmark thread's own CPU time, so a commit the background writer does
// on its thread does not count in it; wall time is the real time of the game thread.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <numeric>
#include <optional>
#include <unistd.h>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "solitaire_play/GameSave.h"
#include "storage/IOManager.h"

namespace {

using Writes = eng::SqlitePreferenceStore::Writes;

// The record of a freshly dealt board: seven columns, 24 cards in the deck area.
VOK::SOLITAIRE::GameSave DealtRecord() {
  VOK::SOLITAIRE::GameSave record;
  int card = 0;
  for (int column = 0; column < 7; ++column) {
    for (int row = 0; row <= column; ++row) record.CardPlaying[column].lIndex.push_back(card++);
    record.CardFlip[static_cast<std::size_t>(card - 1)] = true;
  }
  while (card < 52) record.CardInDeck.push_back(card++);
  return record;
}

// A fresh store in a folder of its own, installed as the platform store, and an IOManager on it.
// Without writes the store is in memory: the cost of the move and of SaveAll without a commit.
class Fixture {
 public:
  explicit Fixture(std::optional<Writes> writes)
      : folder_(std::filesystem::temp_directory_path() / ("cardolia-bench-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(folder_.string(), folder_.string()));
    if (writes) {
      sqlite_ = std::make_shared<eng::SqlitePreferenceStore>((folder_ / "prefs.sqlite").string(), *writes);
      store_ = sqlite_;
    } else {
      store_ = std::make_shared<eng::MemoryPreferenceStore>();
    }
    eng::Platform::setPrefs(store_);
    io_ = std::make_unique<VOK::CORE::IOManager>();
    io_->SaveAll();
    store_->waitIdle();
  }
  ~Fixture() {
    io_.reset();
    store_->waitIdle();
    eng::Platform::setPrefs(nullptr);
    sqlite_.reset();
    store_.reset();
    std::filesystem::remove_all(folder_);
  }

  // One change of the record as a move makes it: the record written and flushed.
  void saveMove(VOK::SOLITAIRE::GameSave& record) {
    ++record.Step;
    record.Score += 5;
    io_->Set("KEY_SOL_DATA_GAME_SAVE", record.ToJson(), true);
  }
  eng::PreferenceStore& store() { return *store_; }
  int commits() const { return sqlite_ ? sqlite_->commitCount() : 0; }

 private:
  std::filesystem::path folder_;
  std::shared_ptr<eng::PreferenceStore> store_;
  std::shared_ptr<eng::SqlitePreferenceStore> sqlite_;
  std::unique_ptr<VOK::CORE::IOManager> io_;
};

// 0: committed on save, 1: committed in the background, 2: in memory, never committed.
std::optional<Writes> WritesOf(const benchmark::State& state) {
  if (state.range(0) == 2) return std::nullopt;
  return state.range(0) ? Writes::Background : Writes::OnSave;
}

// A move and the flush of the saved game.
void BM_MoveAndFlush(benchmark::State& state) {
  Fixture fixture(WritesOf(state));
  auto record = DealtRecord();
  for (auto _ : state) fixture.saveMove(record);
  fixture.store().waitIdle();  // after the timed loop
  state.counters["commits"] = fixture.commits();
}

// A fresh deal: about three saved-game flushes per dealt card, 84 in all, then the writer waited
// for outside the timing.
void BM_FreshDeal(benchmark::State& state) {
  Fixture fixture(WritesOf(state));
  for (auto _ : state) {
    auto record = DealtRecord();
    for (int flush = 0; flush < 84; ++flush) fixture.saveMove(record);
    state.PauseTiming();
    fixture.store().waitIdle();
    state.ResumeTiming();
  }
  state.counters["commitsPerDeal"] =
      benchmark::Counter(fixture.commits(), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_MoveAndFlush)->ArgName("writes")->Arg(0)->Arg(1)->Arg(2)->UseRealTime();
BENCHMARK(BM_FreshDeal)->ArgName("writes")->Arg(0)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
