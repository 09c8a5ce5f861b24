#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/ports/Random.h"
#include "shell/GameConfig.h"
#include "solitaire_play/SOLBoardCheck.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "storage/IOManager.h"
#include "tests/solitaire_play/SOLTestLibrary.h"

namespace VOK::SOLITAIRE::test {

using Key = GameConfig::KEY_GAME_PLAY_SOLITAIRE;

// Always the same deal number (clamped into the range asked for).
class FixedRandom : public eng::Random {
 public:
  explicit FixedRandom(int value) : _value(value) {}
  int range(int minInclusive, int maxExclusive) override {
    return maxExclusive <= minInclusive ? minInclusive : std::clamp(_value, minInclusive, maxExclusive - 1);
  }
  float value() override { return 0.0f; }
  void seed(std::uint32_t) override {}

 private:
  int _value;
};

// A fresh Klondike data layer per test over an in-memory store and a library of its own.
// Start() makes the managers (so a test can prepare the store first); Restart() plays the end of
// the process and a new start over what was flushed.
class SOLPlayTest : public ::testing::Test {
 protected:
  void Start(int dealNumber = 0) {
    data.reset();
    deck.reset();
    io = std::make_unique<CORE::IOManager>();
    deck = std::make_unique<SOLDeckManager>();
    deck->SetRandom(std::make_unique<FixedRandom>(dealNumber));
    data = std::make_unique<SOLDataManager>(*io, *deck);
  }
  // A first run: an empty store and an untouched library.
  void FirstRun(int dealNumber = 0) {
    data.reset();
    store = eng::Platform::useMemoryPrefs();
    library.Rewrite();
    Start(dealNumber);
  }
  void Restart(int dealNumber = 0) {
    store->dropUnsaved();
    Start(dealNumber);
  }

  // What the screen's deal routine records for a fresh deal: every column card, bottom first,
  // with only the top card of each column face up; then the game counts as saved.
  void DealIntoSave() {
    for (int row = 0; row < kColumnCount; ++row)
      for (int column = row; column < kColumnCount; ++column) {
        const auto stay = static_cast<SOLColumnStay>(column);
        const int index = deck->GetCardPlaying(stay, row)->Index();
        data->AddCardToGameSave(stay, index);
        data->SetCardFlip(index, row == column);
      }
    data->SetGameSaved(true);
  }
  void NewDealtGame(SOLRules rules = SOLRules::OneCard) {
    data->SetRulesPlaying(rules);
    ASSERT_TRUE(deck->StartGame());
    DealIntoSave();
  }

  // The saved game as flushed to the platform store.
  std::string Flushed(const std::string& key = Key::KEY_SOL_DATA_GAME_SAVE) {
    const auto& strings = store->saved().strings;
    const auto it = strings.find(io->ParseKey(key));
    return it == strings.end() ? std::string() : it->second;
  }
  std::optional<int> FlushedInt(const std::string& key) {
    const auto& ints = store->saved().ints;
    const auto it = ints.find(io->ParseKey(key));
    return it == ints.end() ? std::nullopt : std::optional<int>(it->second);
  }
  // Lists and saved game agree, and the flushed text is the record in memory.
  void ExpectAgreement(const std::string& when) {
    EXPECT_EQ(SOLBoardCheck::Check(*deck, *data), "") << when;
    EXPECT_EQ(SOLBoardCheck::CheckStored(*data, Flushed()), "") << when;
  }

  SOLTestLibrary library;
  std::shared_ptr<eng::MemoryPreferenceStore> store = eng::Platform::useMemoryPrefs();
  std::unique_ptr<CORE::IOManager> io;
  std::unique_ptr<SOLDeckManager> deck;
  std::unique_ptr<SOLDataManager> data;
};

}  // namespace VOK::SOLITAIRE::test
