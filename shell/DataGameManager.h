#pragma once
#include <cstdint>

#include "shell/Game.h"
#include "solitaire/SOLRules.h"
#include "spider/SPIType.h"

namespace VOK {
namespace CORE {
class IOManager;
}

// App-wide settings: the game chosen in the menu (in memory only) and the stored settings all
// screens share. Every getter reads the store, so a value a game wrote under a shared key is seen
// at once; every setter saves at once.
class DataGameManager {
 public:
  static DataGameManager& Instance();

  explicit DataGameManager(CORE::IOManager& io);

  void SetGame(Game game) { _gameChoose = game; }
  Game GetGame() const { return _gameChoose; }

  void SetSound(bool value);
  bool GetSound();
  void SetBackGround(std::int32_t index);
  std::int32_t GetBackGround();
  void SetCardBack(std::int32_t index);
  std::int32_t GetCardBack();
  // Whether the game screens show the deal number on the board; default on.
  void SetShowDealNumber(bool value);
  bool GetShowDealNumber();

  // The Spider solution replay waiting for the next Spider screen, and whether a Spider game is
  // saved to resume; the Spider data keeps both under these keys.
  bool GetSpiderAutoPlay();
  void SetSpiderAutoPlay(bool value);
  void SetSpiderSaved(bool value);
  // Choosing Spider in the menu cancels a pending Spider replay: the flag is cleared and the
  // saved Spider game is marked not saved, so the screen deals afresh. True when one was pending.
  bool CancelSpiderReplay();

  // 0 for a value outside the enumeration, without touching the store.
  std::int32_t GetHighScore(SOLITAIRE::SOLRules rules);
  std::int32_t GetHighScore(SPIDER::SPIType type);

 private:
  CORE::IOManager& _io;
  Game _gameChoose = Game::SOLITAIRE;
};

}  // namespace VOK
