#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/Game.h"
#include "shell/StatisticsStore.h"
#include "spider/SPICard.h"
#include "spider/SPIType.h"
#include "spider_play/SPIColumn.h"
#include "spider_play/SPIGameSave.h"
#include "spider_play/SPIScore.h"

namespace VOK::CORE {
class IOManager;
}

namespace VOK::SPIDER {

class SPIInstanceScope;

// Everything Spider keeps between runs: the saved game and the score counters (written after
// every change), the high score per suit count, the suit count in play, the library number of the
// one-suit deal, the replay flag, win count, rating, card back and background.
class SPIDataManager {
 public:
  using ScoreSubmitter = std::function<void(Game)>;
  using Cards = std::vector<SPICard>;

  // The manager of the process, over IOManager::Instance(); while a SPIInstanceScope lives, its.
  static SPIDataManager& Instance();

  // Creates the missing keys with their defaults, flushes, then reads the saved game, the score
  // and the suit count. A saved game that cannot be read, or does not hold exactly the cards of
  // its suit count, is logged and replaced by a new record (marked not saved); nothing else is
  // touched.
  explicit SPIDataManager(CORE::IOManager& io);
  ~SPIDataManager();
  SPIDataManager(const SPIDataManager&) = delete;
  SPIDataManager& operator=(const SPIDataManager&) = delete;

  void SetScoreSubmitter(ScoreSubmitter submitter) { _submitScore = std::move(submitter); }

  // The suit count in play; stored at once, so that a resumed game keeps its suit count.
  SPIType TypePlaying() const { return _TypePlaying; }
  void SetTypePlaying(SPIType type);
  SPIType GetTypePlaying() const { return _TypePlaying; }

  // The saved game.
  const SPIGameSave& GetGameSaveRecord() const { return _gameSave; }
  void SetCardDeckGameSave(const Cards& cards);
  Cards GetCardDeckGameSave() const;
  void SetCardCompleteGameSave(const Cards& cards);
  Cards GetCardCompleteGameSave() const;
  void SetCardPlayingGameSave(SPIColumn column, const Cards& cards);
  // All ten columns, with the face-up flags given by isFlip.
  void SetCardPlayingGameSave(const std::vector<Cards>& columns, const std::function<bool(SPICard)>& isFlip);
  std::vector<Cards> GetCardPlayingGameSave() const;
  void SetFlipGameSave(SPICard card, bool value);
  bool GetFlipGameSave(SPICard card) const;
  void SetSaved(bool value);
  bool IsSaved();
  void ClearGameSave();
  void IncreaseTimeCount();
  void ResetTimeCount() { _gameSave.time = 0; }
  std::string GetFormatTime() const;
  static std::string FormatTime(std::uint64_t seconds);
  // The first move of a game makes it a game played.
  void IncreaseStepCount();
  std::int32_t GetStepCount() const { return _gameSave.step; }
  // Writes the record (flushed).
  void WriteGameSave();

  // The score.
  void AddScore(SPITypeScore type);
  void SubScore(SPITypeScore type);
  void ResetScore();
  const SPIScore& GetScore() const { return _score; }
  std::int32_t GetTotalScore() const { return _score.GetTotal(); }
  std::int32_t GetTotalScorePlusBonus() const;
  void SetHighScore(std::int32_t score);
  std::int32_t GetHighScore() { return GetHighScore(_TypePlaying); }
  std::int32_t GetHighScore(SPIType type);

  // Flags and counters.
  // The statistics of every rule set, in the same store.
  StatisticsStore& Statistics() { return _statistics; }
  // Set by the screen while it replays a solution: its moves count for no statistics.
  void SetReplaying(bool replaying) { _replaying = replaying; }
  bool IsReplaying() const { return _replaying; }
  void SetAutoPlay(bool value);
  bool GetAutoPlay();
  // A pending solution replay is dropped when Spider is chosen in the menu: the flag is cleared
  // and the game marked not saved, so the screen deals afresh.
  void CancelPendingReplay();
  // The menu's game choice: Spider chosen cancels a pending replay of the manager in use.
  void OnGameChosen(Game game);
  void SetIndexDeckCanWin(std::int32_t index);
  std::int32_t GetIndexDeckCanWin();
  // The number of the deal in play, stored as 0 for a shuffled deal; none before numbers were kept.
  void SetDealNumber(std::optional<std::int32_t> number);
  std::optional<std::int32_t> GetDealNumber();
  void IncreaseWinCount(bool reset = false);
  std::int32_t GetWinCount();
  void SetRating(bool value);
  bool GetRating();
  void SetBackGround(std::int32_t index);
  std::int32_t GetBackGround();
  void SetCardBack(std::int32_t index);
  std::int32_t GetCardBack();
  void SetFirstTimeToPlay(bool value);
  bool GetFirstTimeToPlay();

 private:
  friend class SPIInstanceScope;
  static SPIDataManager*& _Scoped();

  void _InitKeys();
  void _ReadGameSave();
  void _WriteScore();
  const char* _HighScoreKey(SPIType type) const;

  CORE::IOManager& _io;
  StatisticsStore _statistics{_io};
  bool _replaying = false;
  SPIType _TypePlaying = SPIType::SPIOneSuit;
  SPIGameSave _gameSave;
  SPIScore _score;
  ScoreSubmitter _submitScore;
};

}  // namespace VOK::SPIDER
