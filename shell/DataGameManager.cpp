/*
 * Gives the settings store typed getters and setters, each naming its key and, for reads, the
 * default. The deal-number option goes through PlayerOptions instead of the store reference held
 * here.
 */
#include "shell/DataGameManager.h"

#include "shell/GameConfig.h"
#include "shell/PlayerOptions.h"
#include "storage/IOManager.h"

namespace VOK {

using Global = GameConfig::KEY_GAME_PLAY_GLOBAL;
using Sol = GameConfig::KEY_GAME_PLAY_SOLITAIRE;
using Spi = GameConfig::KEY_GAME_PLAY_SPIDER;

DataGameManager& DataGameManager::Instance() {
  // Made on the first call and never deleted, so no destructor runs at exit and references to it
  // stay valid for code that runs then.
  static DataGameManager* instance = new DataGameManager(CORE::IOManager::Instance());
  return *instance;
}

// Keeps only a reference, so the store must outlive this object.
DataGameManager::DataGameManager(CORE::IOManager& io) : _io(io) {}

void DataGameManager::SetSound(bool value) { _io.Set(Global::KEY_SOUND, value, true); }

bool DataGameManager::GetSound() { return _io.GetBool(Global::KEY_SOUND, true); }

void DataGameManager::SetBackGround(std::int32_t index) { _io.Set(Global::KEY_BACK_GROUND_INDEX, index, true); }

// The index comes back as stored, with no range check here; 0 is the default.
std::int32_t DataGameManager::GetBackGround() { return _io.GetInt(Global::KEY_BACK_GROUND_INDEX, 0); }

void DataGameManager::SetCardBack(std::int32_t index) { _io.Set(Global::KEY_CARD_BACK_INDEX, index, true); }

std::int32_t DataGameManager::GetCardBack() { return _io.GetInt(Global::KEY_CARD_BACK_INDEX, 0); }

bool DataGameManager::GetSpiderAutoPlay() { return _io.GetBool(Spi::KEY_SPI_AUTO_PLAY, false); }

void DataGameManager::SetSpiderAutoPlay(bool value) { _io.Set(Spi::KEY_SPI_AUTO_PLAY, value, true); }

void DataGameManager::SetSpiderSaved(bool value) { _io.Set(Spi::KEY_SPI_GAME_IS_SAVED, value, true); }

// With no replay pending nothing is written, so an ordinary saved Spider game can still be
// resumed. The saved mark is cleared only together with the replay flag.
bool DataGameManager::CancelSpiderReplay() {
  if (!GetSpiderAutoPlay()) return false;
  SetSpiderAutoPlay(false);
  SetSpiderSaved(false);
  return true;
}

// The switch has no default label, which lets compilers warn when a new enumerator lacks a case; a
// value cast from outside the enumeration reaches the final return.
std::int32_t DataGameManager::GetHighScore(SOLITAIRE::SOLRules rules) {
  switch (rules) {
    case SOLITAIRE::SOLRules::OneCard: return _io.GetInt(Sol::KEY_SOL_HIGH_SCORE_ONE_CARD, 0);
    case SOLITAIRE::SOLRules::ThreeCard: return _io.GetInt(Sol::KEY_SOL_HIGH_SCORE_THREE_CARD, 0);
  }
  return 0;
}

// Each suit count has its own key, so a one-suit score never stands as the four-suit record.
std::int32_t DataGameManager::GetHighScore(SPIDER::SPIType type) {
  switch (type) {
    case SPIDER::SPIType::SPIOneSuit: return _io.GetInt(Spi::KEY_SPI_GAME_HIGH_SCORE_ONE_SUIT, 0);
    case SPIDER::SPIType::SPITwoSuit: return _io.GetInt(Spi::KEY_SPI_GAME_HIGH_SCORE_TWO_SUIT, 0);
    case SPIDER::SPIType::SPIFourSuit: return _io.GetInt(Spi::KEY_SPI_GAME_HIGH_SCORE_FOUR_SUIT, 0);
  }
  return 0;
}

}  // namespace VOK

namespace VOK {

void DataGameManager::SetShowDealNumber(bool value) { PlayerOptions::Set(PlayerOption::DealNumber, value); }

bool DataGameManager::GetShowDealNumber() { return PlayerOptions::Get(PlayerOption::DealNumber); }

}  // namespace VOK
