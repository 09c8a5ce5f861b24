#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/Platform.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLInstanceScope.h"
#include "solitaire_play/SOLRules.h"
#include "storage/IOManager.h"
#include "tests/solitaire_play/SOLTestLibrary.h"

namespace VOK::SOLITAIRE::test {

// The real Klondike board document on the headless engine, over a fresh data layer per test:
// a library of its own (or the shipped one), an in-memory store and a virtual clock.
class SOLScreenTest : public ::testing::Test {
 protected:
  ~SOLScreenTest() override;

  // Switches to the deal library shipped in the source tree; false when it is not there.
  bool UseShippedLibrary();
  // A saved game to resume. Cards are named like "KS", "10H", "AD"; a leading '~' marks a
  // face-down column card. Columns and foundations list their cards bottom first; the deck area
  // gets the listed cards first and then every card not placed anywhere, in index order.
  struct Layout {
    std::vector<std::vector<std::string>> columns = std::vector<std::vector<std::string>>(7);
    std::vector<std::vector<std::string>> foundations = std::vector<std::vector<std::string>>(4);
    std::vector<std::string> deck;
    SOLRules rules = SOLRules::OneCard;
    int score = 0;
  };
  static int CardIndex(const std::string& name);
  // Stores the layout as the saved game and makes the data layer over it.
  void MakeSaved(const Layout& layout);
  // Makes the data layer over the store as it is (deal number fixed), with the rules chosen.
  void MakeData(SOLRules rules = SOLRules::OneCard, int dealNumber = 0);
  // Opens the Klondike screen (making the data layer first unless made) and runs it until the
  // board is unlocked.
  void Launch(SOLRules rules = SOLRules::OneCard, int dealNumber = 0, int width = 720, int height = 1280);
  // Ends the process at this moment (what was not flushed is lost) and opens the screen again.
  void Relaunch(int width = 720, int height = 1280);
  // Ends the process at this moment and makes the data layer of the next one.
  void EndProcess();
  void OpenScreen(int width, int height);
  // Opens the screen and runs one frame only (the deal has just begun).
  void OpenScreenOnly(int width = 720, int height = 1280);
  void Settle(double seconds = 1.0) { driver->advance(seconds); }

  SOLGamePlayManager& Manager() const;
  SOLDeckUIManager& DeckUI() const;
  SOLDeckManager& Deck() const { return scope->Deck(); }
  SOLDataManager& Data() const { return scope->Data(); }
  eng::Engine& Engine() const { return driver->engine(); }

  // Input on card objects: taps and drags press on the visible strip of a card.
  eng::Vec2 PressPoint(const eng::SceneObject& obj) const;
  void Tap(const eng::SceneObject& obj);
  void DragTo(const eng::SceneObject& obj, eng::Vec2 worldTarget, int steps = 10);
  void DragOnto(const eng::SceneObject& obj, const eng::SceneObject& target);
  void PressStock();
  eng::SceneObject* Top(SOLColumnStay column) const { return Manager().GetLastObjectInCardStay(column); }
  eng::SceneObject* Talon() const { return DeckUI().GetCardEnable(); }
  eng::SceneObject* ObjectOf(int cardIndex) const;
  int CountSound(const std::string& clip) const;

  // Empty when the object lists, the board lists and the saved game (in memory and as flushed)
  // agree; otherwise the first disagreement.
  std::string Records() const;
  std::string FlushedSave() const;

  SOLTestLibrary library;
  std::shared_ptr<eng::MemoryPreferenceStore> store = eng::Platform::useMemoryPrefs();
  std::unique_ptr<CORE::IOManager> io;
  std::unique_ptr<SOLInstanceScope> scope;
  std::unique_ptr<eng::HeadlessDriver> driver;
  bool shipped = false;
};

}  // namespace VOK::SOLITAIRE::test
