#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Card.h"
#include "engine/math/Vec3.h"
#include "shell/Game.h"
#include "shell/StatisticsStore.h"
#include "solitaire_play/GameSave.h"
#include "solitaire_play/SOLArea.h"
#include "solitaire_play/SOLColumnStay.h"
#include "solitaire_play/SOLCompletePosition.h"
#include "solitaire_play/SOLRules.h"

namespace VOK::CORE {
class IOManager;
}

namespace VOK::SOLITAIRE {

class SOLDeckManager;
class SOLInstanceScope;

// Everything Klondike keeps between runs: the saved game (changed card by card and written out
// after each change), high scores, win count, rating state, card back, background, the number of
// the current library deal and the flags that steer the next start of the screen.
class SOLDataManager {
 public:
  using GameSave = SOLITAIRE::GameSave;
  using ListIndex = GameSave::ListIndex;
  // Submits a game's best score to the leaderboard; wired to the leaderboard service by the app.
  using ScoreSubmitter = std::function<void(Game)>;

  // The manager of the process, over IOManager::Instance() and SOLDeckManager::Instance(); while
  // a SOLInstanceScope lives, that scope's manager.
  static SOLDataManager& Instance();

  // Reads the saved game and every stored value (first-run values where absent), loads the deal
  // library into deckManager and flushes. A saved game that cannot be read is logged and
  // replaced by a new record; no other stored value is touched.
  SOLDataManager(CORE::IOManager& io, SOLDeckManager& deckManager);
  ~SOLDataManager();
  SOLDataManager(const SOLDataManager&) = delete;
  SOLDataManager& operator=(const SOLDataManager&) = delete;

  void Initialize() {}
  // The menu's choice of a game: choosing Klondike while a solution replay is pending clears the
  // flag and discards that saved game, so the screen deals afresh at normal speed.
  void OnGameChosen(Game game);
  // The stock cards turned into the talon, in turning order, kept beside the saved game so that a
  // resumed game finds its talon as it was left.
  void SetTalonTurned(const std::vector<int>& turned);
  std::string GetTalonTurned();
  void NewGame();
  void SetScoreSubmitter(ScoreSubmitter submitter) { _submitScore = std::move(submitter); }

  // The saved-game record.
  void UpdateGameSave();
  const GameSave& GetGameSaveRecord() const { return _GameSave; }
  std::vector<std::vector<CORE::Card>> GetGameSave(SOLArea area) const;
  std::vector<CORE::Card> GetDeckGameSave() const;
  void AddCardToGameSave(SOLColumnStay stay, int index);
  void AddCardToGameSave(SOLColumnStay stay, const std::vector<int>& index);
  void AddCardToGameSave(SOLCompletePosition position, int index);
  void AddCardDeckToGameSave(const std::vector<int>& index);
  void AddCardDeckToGameSave(const std::vector<CORE::Card>& listCard);
  void RemoveCardGameSave(SOLColumnStay stay, int index);
  void RemoveCardGameSave(SOLColumnStay stay, const std::vector<int>& index);
  void RemoveCardGameSave(SOLCompletePosition position, int index);
  void RemoveCardDeckGameSave(int index);
  void InsertCardDeckGameSave(int positionInsert, int index);
  void ChangeAreaGameSave(SOLColumnStay stay, int positionInDeck, int index);
  void ChangAreaGameSave(SOLCompletePosition position, int positionInDeck, int index);
  void ChaneAreaGameSave(SOLColumnStay stay, SOLCompletePosition position, int index);
  void ChangeAreaGameSave(SOLCompletePosition position, SOLColumnStay stay, int index);
  void ChangeAreaGameSave(SOLCompletePosition begin, SOLCompletePosition end, int index);
  void ChangeAreaGameSave(SOLColumnStay stayBegin, SOLColumnStay stayEnd, int index);
  void ChangeAreaGameSave(SOLColumnStay stayBegin, SOLColumnStay stayEnd, const std::vector<int>& index);
  void ChangeAreaGameSave(SOLColumnStay stayEnd, int index);
  void ChangeAreaGameSave(SOLCompletePosition positionEnd, int index);
  void ResetGameSave();
  void SetRulesGameSave(SOLRules rules);
  SOLRules GetRulesGameSave();
  void SetCardFlip(int index, bool isFlip);
  bool GetCardFlip(int index) const;
  bool GetCardFlip(const CORE::Card& card) const { return GetCardFlip(card.Index()); }
  void IncreaseStepCount();
  std::int32_t GetStepCount() const { return _GameSave.Step; }
  void IncreaseTimeCount();
  std::string GetTimeCount() const;
  std::uint64_t GetTimeCount(int) const { return _GameSave.TimePlay; }
  void IncreaseDeckPass();
  void DecreaseDeckPass();
  std::int32_t GetDeckPass() const { return _GameSave.DeckPass; }
  std::int32_t GetScore() const { return _GameSave.Score; }
  void AddScore(std::int32_t score) { _GameSave.Score += score; }
  void SubScore(std::int32_t score) { _GameSave.Score -= score; }

  // Settings and statistics.
  SOLRules RulesPlaying() const { return _RulesPlaying; }
  SOLRules GetRulesPlaying(int index = -1) const;
  void SetRulesPlaying(SOLRules rules) { _RulesPlaying = rules; }
  SOLColumnStay GetColumn(int index) const;
  SOLCompletePosition GetCompletePosition(int index) const;
  bool GetGameSaved();
  // The "still winnable?" indicator's switch.
  bool GetWinnability();
  void SetWinnability(bool value);
  void SetGameSaved(bool isSave);
  bool GetFirstTimeToPlay();
  void SetFirstTimeToPlay(bool isFirstTime);
  bool GetAutoPlay();
  void SetAutoPlay(bool value);
  void SetIndexDeckCanWin(std::int32_t index);
  std::int32_t GetIndexDeckCanWin();
  // The number of the deal in play, stored with every new deal: 0 for a shuffled deal, none when
  // the deal was made before numbers were kept.
  void SetDealNumber(std::optional<std::int32_t> number);
  std::optional<std::int32_t> GetDealNumber();
  // The statistics of every rule set, in the same store.
  StatisticsStore& Statistics() { return _statistics; }
  // Set by the screen while it replays a solution: its moves count for no statistics.
  void SetReplaying(bool replaying) { _replaying = replaying; }
  bool IsReplaying() const { return _replaying; }
  void SetHighScore();
  std::int32_t GetHighScore() { return GetHighScore(_RulesPlaying); }
  std::int32_t GetHighScore(SOLRules rules);
  void IncreaseWinCount(bool reset = false);
  std::int32_t GetWinCount();
  void SetRating(bool value);
  bool GetRating();
  std::int32_t GetRatePopupShow();
  void IncreaseRatePopupShow();
  void SetBackGround(std::int32_t index);
  std::int32_t GetBackGround();
  void SetCardBack(std::int32_t index);
  std::int32_t GetCardBack();
  eng::Vec3 GetDistanceCardPlaying() const { return {0.0f, -100.0f, 0.0f}; }
  eng::Vec3 GetScaleCardHinting() const { return {1.15f, 1.15f, 0.0f}; }
  eng::Vec3 GetScaleCardDefault() const { return {1.0f, 1.0f, 1.0f}; }

  // Set while one of the Klondike dialogs is open; not stored.
  bool HavePopupOpening = false;

 private:
  friend class SOLInstanceScope;
  static SOLDataManager*& _Scoped();

  void _ReadGameSave();
  void _InitKeys();
  void _InitKey(const std::string& key, std::int32_t value);
  void _InitKey(const std::string& key, bool value);
  void _InitKey(const std::string& key, const std::string& value);
  void _InitKey(const std::string& key, float value);
  void _InitKey(const std::string& key, double value);

  // The record's list of a place; nullptr, logged, for a value outside the enumeration.
  std::vector<int>* _List(SOLColumnStay stay);
  std::vector<int>* _List(SOLCompletePosition position);
  // Moves index from one list of the record to another (at position, or appended when position is
  // -1) and writes; logged and left unchanged when the card is not in the first list.
  void _Move(std::vector<int>* from, std::vector<int>* to, int index, int position = -1);
  static bool _RemoveFirst(std::vector<int>& list, int index);
  static void _Insert(std::vector<int>& list, int position, int index);

  CORE::IOManager& _io;
  SOLDeckManager& _deckManager;
  std::map<int, SOLColumnStay> _IndexColumn;
  std::map<int, SOLCompletePosition> _IndexComplete;
  SOLRules _RulesPlaying = SOLRules::OneCard;
  GameSave _GameSave;
  ScoreSubmitter _submitScore;
  StatisticsStore _statistics{_io};
  bool _replaying = false;
};

}  // namespace VOK::SOLITAIRE
