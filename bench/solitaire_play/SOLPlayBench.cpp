#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <random>
#include <string>

#include <unistd.h>

#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "solitaire/DealLibrary.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "storage/AppSettings.h"
#include "storage/IOManager.h"

namespace {

using namespace VOK::SOLITAIRE;
namespace fs = std::filesystem;

// A temporary data folder holding a library of ten one-deal files per rule, installed as the
// platform files for the life of the process.
struct BenchFolder {
  fs::path root = fs::temp_directory_path() / ("cardolia-solplay-bench-" + std::to_string(::getpid()));

  BenchFolder() {
    eng::setLogSink([](std::string_view) {});
    fs::remove_all(root);
    fs::create_directories(root / "user");
    eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(root.string(), (root / "user").string()));
    const std::string key = "Klondike_bench_key_0123456789_abcdefghijklmnopqrstuvwxyzABCDEFGH";
    VOK::CORE::AppSettings::Install(VOK::CORE::AppSettings::Parse(
        R"({"ApplicationIdentifier": "org.bench.klondike", "KEY_NAME_PART_1": ")" + key.substr(0, 32) +
            R"(", "KEY_NAME_PART_2": ")" + key.substr(32, 30) + R"("})",
        "bench settings"));
    std::mt19937 rng(3);
    std::vector<std::uint8_t> cards(52);
    std::iota(cards.begin(), cards.end(), 0);
    for (SOLDrawType draw : {SOLDrawType::Draw1, SOLDrawType::Draw3}) {
      const DealLibrary library = DealLibrary::Klondike(draw);
      for (const auto& entry : library.Keys()) {
        std::shuffle(cards.begin(), cards.end(), rng);
        std::vector<std::uint8_t> record(cards.size() + 4);
        record[0] = 52;
        std::copy(cards.begin(), cards.end(), record.begin() + 1);
        record[53] = 2;  // the solution: two turns of the stock
        record[54] = record[55] = 98;
        const fs::path dir = root / "StreamingAssets" / library.Folder();
        fs::create_directories(dir);
        eng::Platform::files().writeFile((dir / DealLibrary::StoredFileName(entry.second)).string(), record);
      }
    }
  }
  ~BenchFolder() { fs::remove_all(root); }

  std::string StorePath() const { return (root / "user" / "prefs.sqlite").string(); }
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

// The data layer over the store in place, with a dealt game recorded as the screen records it.
struct Layer {
  VOK::CORE::IOManager io;
  SOLDeckManager deck;
  SOLDataManager data{io, deck};

  void DealIfNeeded() {
    deck.StartGame();
    if (data.GetGameSaved()) return;
    for (int row = 0; row < kColumnCount; ++row)
      for (int column = row; column < kColumnCount; ++column) {
        const auto stay = static_cast<SOLColumnStay>(column);
        const int index = deck.GetCardPlaying(stay, row)->Index();
        data.AddCardToGameSave(stay, index);
        data.SetCardFlip(index, row == column);
      }
    data.SetGameSaved(true);
  }
};

// Installs the store of a benchmark argument: 0 the SQLite store in a new file, 1 the memory store.
void UseStore(int kind) {
  Folder();
  if (kind == 1) {
    eng::Platform::useMemoryPrefs();
    return;
  }
  fs::remove(Folder().StorePath());
  eng::Platform::setPrefs(std::make_shared<eng::SqlitePreferenceStore>(Folder().StorePath()));
}

// One move: the top card of column Seven goes to column One, and back on the next iteration,
// in the lists and the saved game, which is serialised and flushed. With the second argument 1
// the move also counts a step, a second write and flush, as every player move does.
void BM_MoveAndFlush(benchmark::State& state) {
  UseStore(static_cast<int>(state.range(0)));
  Layer layer;
  layer.DealIfNeeded();
  const bool countStep = state.range(1) == 1;
  bool out = true;
  for (auto _ : state) {
    const SOLColumnStay from = out ? SOLColumnStay::Seven : SOLColumnStay::One;
    const SOLColumnStay to = out ? SOLColumnStay::One : SOLColumnStay::Seven;
    layer.deck.ChangeCardInPlaying(*layer.deck.GetLastCardPlaying(from), from, to);
    if (countStep) layer.data.IncreaseStepCount();
    out = !out;
  }
  state.SetLabel(std::string(state.range(0) == 0 ? "sqlite" : "memory") +
                 (countStep ? ", move + step count (2 flushes)" : ", move (1 flush)"));
}
BENCHMARK(BM_MoveAndFlush)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

void BM_SerialiseSavedGame(benchmark::State& state) {
  Folder();
  eng::Platform::useMemoryPrefs();
  Layer layer;
  layer.DealIfNeeded();
  for (auto _ : state) benchmark::DoNotOptimize(layer.data.GetGameSaveRecord().ToJson());
}
BENCHMARK(BM_SerialiseSavedGame)->Unit(benchmark::kMicrosecond);

// The start of a run that resumes: open the SQLite store, make the managers (which read every
// stored value and the whole deal library) and rebuild the board from the saved game.
void BM_ResumeCold_Sqlite(benchmark::State& state) {
  Folder();
  fs::remove(Folder().StorePath());
  {
    eng::Platform::setPrefs(std::make_shared<eng::SqlitePreferenceStore>(Folder().StorePath()));
    Layer first;
    first.DealIfNeeded();
  }
  for (auto _ : state) {
    eng::Platform::setPrefs(std::make_shared<eng::SqlitePreferenceStore>(Folder().StorePath()));
    Layer layer;
    layer.deck.StartGame();
    benchmark::DoNotOptimize(layer.deck.GetSizeCardInDeck());
  }
}
BENCHMARK(BM_ResumeCold_Sqlite)->Unit(benchmark::kMicrosecond);

// Only the rebuild of the board lists from the saved game in memory.
void BM_ResumeBoardOnly(benchmark::State& state) {
  Folder();
  eng::Platform::useMemoryPrefs();
  Layer layer;
  layer.DealIfNeeded();
  for (auto _ : state) {
    layer.deck._GameSave();
    benchmark::DoNotOptimize(layer.deck.GetSizeCardInDeck());
  }
}
BENCHMARK(BM_ResumeBoardOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
