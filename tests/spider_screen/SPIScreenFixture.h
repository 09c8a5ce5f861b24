#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "engine/ports/Random.h"
#include "spider/SPIType.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "spider_play/SPIInstanceScope.h"
#include "storage/IOManager.h"

namespace VOK::SPIDER::test {

// Always the same number (clamped into the range asked for): the library deal drawn.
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

// The real Spider board document on the headless engine over a fresh data layer per test: the
// shipped deal library, an in-memory store and a virtual clock.
class SPIScreenTest : public ::testing::Test {
 protected:
  SPIScreenTest();
  ~SPIScreenTest() override;

  // A saved game to resume. Cards are named like "KS", "10H", "AD" (suit block S 0, C 1, D 2,
  // H 3 of 104 indices; the copy number picks one of the equal cards); a leading '~' marks a
  // face-down card. Columns list their cards bottom first; the stock takes the listed cards, the
  // completed runs are King to Ace of spades; the cards of the suit count not placed fill the
  // stock up to stockRows rows of ten, and the rest lie face down under the listed column cards.
  struct Layout {
    std::vector<std::vector<std::string>> columns = std::vector<std::vector<std::string>>(10);
    std::vector<std::string> stock;
    int completeRuns = 0;
    std::size_t stockRows = 5;
    SPIType type = SPIType::SPIOneSuit;
  };
  // Stores the layout as the saved game (with the remaining cards, so that the board holds
  // exactly its suit count's 104) and makes the data layer over it.
  void MakeSaved(const Layout& layout);
  void MakeData(SPIType type = SPIType::SPIOneSuit, int dealNumber = 0);
  void Launch(SPIType type = SPIType::SPIOneSuit, int dealNumber = 0, int width = 720, int height = 1280);
  void OpenScreen(int width = 720, int height = 1280);
  // Ends the process at this moment (what was not flushed is lost) and opens the screen again.
  void Relaunch(int width = 720, int height = 1280);
  void EndProcess();
  void Settle(double seconds = 1.0) { driver->advance(seconds); }

  SPIGamePlayManagerUI& UI() const;
  SPIGamePlayManager& Model() const { return UI().Model(); }
  SPIDeckManager& Deck() const { return scope->Deck(); }
  SPIDataManager& Data() const { return scope->Data(); }
  eng::Engine& Engine() const { return driver->engine(); }

  eng::Vec2 PressPoint(const eng::SceneObject& obj) const;
  void Tap(const eng::SceneObject& obj);
  void DragTo(const eng::SceneObject& obj, eng::Vec2 worldTarget, int steps = 10);
  void DragOnto(const eng::SceneObject& obj, SPIColumn column);
  void PressStock();
  eng::SceneObject* Top(SPIColumn column) const { return Model().GetLastCardPlay(column); }
  eng::SceneObject* ObjectOf(const std::string& name, int copy = 0) const;
  static int CardIndex(const std::string& name, int copy = 0);
  int CountSound(const std::string& clip) const;
  std::vector<int> ColumnIndices(SPIColumn column) const;

  // Empty when the objects, the board lists and the saved game (in memory and as flushed) agree.
  std::string Records() const;
  std::string FlushedSave() const;

  std::shared_ptr<eng::MemoryPreferenceStore> store = eng::Platform::useMemoryPrefs();
  std::unique_ptr<CORE::IOManager> io;
  std::unique_ptr<SPIInstanceScope> scope;
  std::unique_ptr<eng::HeadlessDriver> driver;
};

}  // namespace VOK::SPIDER::test
