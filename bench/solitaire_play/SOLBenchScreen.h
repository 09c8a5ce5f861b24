#pragma once
#include <functional>
#include <memory>

#include "engine/headless/HeadlessDriver.h"
#include "solitaire_play/GameSave.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLInstanceScope.h"
#include "solitaire_play/SOLRules.h"
#include "storage/IOManager.h"

namespace VOK::SOLITAIRE::bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// The shipped library and settings, an in-memory store and the play scene with the Klondike board
// and its popups, on the headless engine.
struct SOLBenchScreen {
  std::unique_ptr<CORE::IOManager> io;
  std::unique_ptr<SOLInstanceScope> scope;
  std::unique_ptr<eng::HeadlessDriver> driver;

  SOLBenchScreen();
  // A new process start: with no saved game the screen deals afresh, else it resumes the save.
  void Open(const GameSave* save = nullptr, int width = 720, int height = 1280);
  // A new process start that deals library deal n of the rules.
  void OpenDeal(SOLRules rules, int n);
  SOLGamePlayManager& Manager() const { return *driver->engine().findComponent<SOLGamePlayManager>(); }

 private:
  void _Open(const GameSave* save, int width, int height, const std::function<void()>& beforeScreen);
};

}  // namespace VOK::SOLITAIRE::bench
