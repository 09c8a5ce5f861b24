/*
 * Keeps Spider's lasting state in the key-value store of IOManager. The saved game and the score
 * live in memory as records; their setters change the record and write the whole of it back as
 * JSON, while flags, counters and high scores are read from and written to their own keys
 * directly. The constructor has to create missing keys, then read the suit count, then the saved
 * game, which is checked against that suit count. Other Spider classes reach the manager through
 * Instance(), which prefers a scoped manager over the one of the process.
 */
#include "spider_play/SPIDataManager.h"

#include "spider_play/SPIRuleSet.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "shell/GameConfig.h"
#include "shell/MainMenu.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIResumeCheck.h"
#include "storage/IOManager.h"

namespace VOK::SPIDER {
namespace {

using Key = GameConfig::KEY_GAME_PLAY_SPIDER;

std::vector<int> Indices(const SPIDataManager::Cards& cards) {
  std::vector<int> indices;
  indices.reserve(cards.size());
  for (const SPICard& card : cards) indices.push_back(card.Index());
  return indices;
}

SPIDataManager::Cards CardsOf(const std::vector<int>& indices) {
  SPIDataManager::Cards cards;
  cards.reserve(indices.size());
  for (int index : indices) cards.emplace_back(index);
  return cards;
}

}  // namespace

// Returns a reference to the pointer itself, so that the friend SPIInstanceScope can set it; while
// it is null, Instance() falls back to the manager of the process. The function-local static also
// avoids depending on the initialization order between source files.
SPIDataManager*& SPIDataManager::_Scoped() {
  static SPIDataManager* scoped = nullptr;
  return scoped;
}

SPIDataManager& SPIDataManager::Instance() {
  if (SPIDataManager* scoped = _Scoped()) return *scoped;
  // Created on first use and held by a plain pointer, so no destructor runs for it at exit, when
  // other statics may already be gone.
  static SPIDataManager* instance = new SPIDataManager(CORE::IOManager::Instance());
  return *instance;
}

SPIDataManager::SPIDataManager(CORE::IOManager& io) : _io(io) {
  _InitKeys();
  _io.SaveAll();
  // Only 0, 1 and 2 are cast to SPIType. Another number leaves the one-suit default in place, and
  // it must be settled before _ReadGameSave, which checks the saved cards against _TypePlaying.
  const int type = _io.GetInt(Key::KEY_SPI_TYPE_PLAYING, 0);
  if (type >= 0 && type <= 2) _TypePlaying = static_cast<SPIType>(type);
  else eng::log("SPIDataManager: no suit count " + std::to_string(type) + "; one suit is played");
  _ReadGameSave();
  if (std::optional<SPIScore> score = SPIScore::FromJson(_io.GetString(Key::KEY_SPI_GAME_SCORE))) _score = *score;
  else eng::log("SPIDataManager: the stored score cannot be read; it starts from zero");
  MainMenu::GameChosen().subscribe(this, &SPIDataManager::OnGameChosen);
}

// The subscription holds this pointer, so it has to end with the object.
SPIDataManager::~SPIDataManager() { MainMenu::GameChosen().unsubscribe(this, &SPIDataManager::OnGameChosen); }

// Several managers can be subscribed at once, the one of the process and a scoped one. The
// comparison with Instance() lets only the one in use drop its replay.
void SPIDataManager::OnGameChosen(Game game) {
  if (game == Game::SPIDER && &Instance() == this) CancelPendingReplay();
}

// HasKey guards each write, so a value from an earlier run is kept. The deal number is left out on
// purpose of its reader: GetDealNumber tells "no number kept" by the missing key.
void SPIDataManager::_InitKeys() {
  auto initString = [this](const char* key, const std::string& value) {
    if (!_io.HasKey(key)) _io.Set(key, value);
  };
  auto initInt = [this](const char* key, std::int32_t value) {
    if (!_io.HasKey(key)) _io.Set(key, value);
  };
  auto initBool = [this](const char* key, bool value) {
    if (!_io.HasKey(key)) _io.Set(key, value);
  };
  initString(Key::KEY_SPI_GAME_SAVE, SPIGameSave().ToJson());
  initString(Key::KEY_SPI_GAME_SCORE, SPIScore().ToJson());
  initInt(Key::KEY_SPI_GAME_HIGH_SCORE_ONE_SUIT, 0);
  initInt(Key::KEY_SPI_GAME_HIGH_SCORE_TWO_SUIT, 0);
  initInt(Key::KEY_SPI_GAME_HIGH_SCORE_FOUR_SUIT, 0);
  initBool(Key::KEY_SPI_GAME_IS_SAVED, false);
  initInt(Key::KEY_SPI_TYPE_PLAYING, 0);
  initBool(Key::KEY_SPI_RATING_APP, false);
  initInt(Key::KEY_SPI_WIN_COUNT, 0);
  initInt(Key::KEY_SPI_CARD_BACK_INDEX, 0);
  initBool(Key::KEY_SPI_FIRST_TIME_TO_PLAY, true);
  initBool(Key::KEY_SPI_AUTO_PLAY, false);
  initInt(Key::KEY_SPI_INDEX_DECK_CAN_WIN, -1);
}

// A record that cannot be read, or that a resumed board could not be built from, is replaced by
// a new one; the screen then deals a new game.
void SPIDataManager::_ReadGameSave() {
  const std::string stored = _io.GetString(Key::KEY_SPI_GAME_SAVE, SPIGameSave().ToJson());
  std::string error;
  std::optional<SPIGameSave> save = SPIGameSave::FromJson(stored, error);
  // An empty record is valid and skips both checks. For a record with cards the cheaper question
  // comes first, whether the cards are those of the suit count; only a full deck goes on to
  // SPIResumeCheck.
  if (save && save->HoldsCards()) error = save->CheckFullDeck(_TypePlaying);
  // Declared outside the check because turnUp is needed again below, once the record has been
  // accepted. For an empty record it stays empty and nothing is turned.
  SPIResumeCheck::Verdict verdict;
  if (save && error.empty() && save->HoldsCards()) {
    verdict = SPIResumeCheck::Check(*save);
    if (!verdict.problem.empty()) error = "no play reaches it: the game " + verdict.problem;
  }
  if (save && error.empty()) {
    _gameSave = std::move(*save);
    for (int card : verdict.turnUp) {
      eng::log("SPIDataManager: the saved game has the uncovered " + SPIResumeCheck::Name(card) +
               " face down on top of its column; it is turned up");
      _gameSave.flipCard[static_cast<std::size_t>(card)] = true;
    }
    // The repaired faces are written at once, so the next start reads them face up. Without a
    // repair the stored text is left as it is.
    if (!verdict.turnUp.empty()) WriteGameSave();
    return;
  }
  eng::log("SPIDataManager: the saved game cannot be used (" + error + "); a new deal replaces it");
  _gameSave = SPIGameSave();
  _io.Set(Key::KEY_SPI_GAME_SAVE, _gameSave.ToJson());
  // The saved flag must fall together with the record, or the screen would try to resume a game
  // that has no cards.
  _io.Set(Key::KEY_SPI_GAME_IS_SAVED, false, true);
}

void SPIDataManager::SetTypePlaying(SPIType type) {
  _TypePlaying = type;
  _io.Set(Key::KEY_SPI_TYPE_PLAYING, static_cast<std::int32_t>(type), true);
}

// ---- the saved game

void SPIDataManager::WriteGameSave() { _io.Set(Key::KEY_SPI_GAME_SAVE, _gameSave.ToJson(), true); }

// Stock cards lie face down, so their flags are cleared along with the list. Flags are indexed by
// card, not by place, and each card here must have a valid index, as neither bound is checked.
void SPIDataManager::SetCardDeckGameSave(const Cards& cards) {
  _gameSave.indexCardInDeck = Indices(cards);
  for (const SPICard& card : cards) _gameSave.flipCard[static_cast<std::size_t>(card.Index())] = false;
  WriteGameSave();
}

SPIDataManager::Cards SPIDataManager::GetCardDeckGameSave() const { return CardsOf(_gameSave.indexCardInDeck); }

// Cards of finished runs are face up, so their flags are set whatever they were before.
void SPIDataManager::SetCardCompleteGameSave(const Cards& cards) {
  _gameSave.indexCardInComplete = Indices(cards);
  for (const SPICard& card : cards) _gameSave.flipCard[static_cast<std::size_t>(card.Index())] = true;
  WriteGameSave();
}

SPIDataManager::Cards SPIDataManager::GetCardCompleteGameSave() const { return CardsOf(_gameSave.indexCardInComplete); }

// Stores only which cards the column holds and in what order. Their face-up flags stay as they
// were; a caller that turns a card also calls SetFlipGameSave.
void SPIDataManager::SetCardPlayingGameSave(SPIColumn column, const Cards& cards) {
  if (!IsColumn(At(column))) {
    eng::log("SPIDataManager: no column " + std::to_string(At(column)));
    return;
  }
  _gameSave.indexCardInPlaying[static_cast<std::size_t>(At(column))].lIndex = Indices(cards);
  WriteGameSave();
}

// Changes all given columns in memory and writes once at the end. Columns past the tenth are
// ignored, and if fewer than ten are given, the rest keep their old cards.
void SPIDataManager::SetCardPlayingGameSave(const std::vector<Cards>& columns, const std::function<bool(SPICard)>& isFlip) {
  for (std::size_t c = 0; c < columns.size() && c < kSPIColumnCount; ++c) {
    _gameSave.indexCardInPlaying[c].lIndex = Indices(columns[c]);
    for (const SPICard& card : columns[c]) _gameSave.flipCard[static_cast<std::size_t>(card.Index())] = isFlip(card);
  }
  WriteGameSave();
}

std::vector<SPIDataManager::Cards> SPIDataManager::GetCardPlayingGameSave() const {
  std::vector<Cards> columns;
  for (const SPIGameSave::ListIndex& column : _gameSave.indexCardInPlaying) columns.push_back(CardsOf(column.lIndex));
  return columns;
}

// A negative index stands for no card and is ignored here; the getter answers false for it.
void SPIDataManager::SetFlipGameSave(SPICard card, bool value) {
  if (card.Index() < 0) return;
  _gameSave.flipCard[static_cast<std::size_t>(card.Index())] = value;
  WriteGameSave();
}

bool SPIDataManager::GetFlipGameSave(SPICard card) const {
  return card.Index() >= 0 && _gameSave.flipCard[static_cast<std::size_t>(card.Index())];
}

void SPIDataManager::SetSaved(bool value) { _io.Set(Key::KEY_SPI_GAME_IS_SAVED, value, true); }
bool SPIDataManager::IsSaved() { return _io.GetBool(Key::KEY_SPI_GAME_IS_SAVED, false); }

// Stores an empty record, marks the game not saved and then reads the record back, so that memory
// matches the store. The score is not touched; ResetScore does that.
void SPIDataManager::ClearGameSave() {
  _io.Set(Key::KEY_SPI_GAME_SAVE, SPIGameSave().ToJson());
  SetSaved(false);
  std::string error;
  _gameSave = SPIGameSave::FromJson(_io.GetString(Key::KEY_SPI_GAME_SAVE), error).value_or(SPIGameSave());
}

void SPIDataManager::IncreaseTimeCount() {
  ++_gameSave.time;
  WriteGameSave();
}

// Minutes are not split into hours. 75 gives "01:15", 599 gives "09:59", 600 gives "10:00" and
// 3600 gives "60:00"; up to 599 seconds the minutes have one digit and need the leading zero.
std::string SPIDataManager::FormatTime(std::uint64_t t) {
  const std::uint64_t m = t / 60;
  const std::uint64_t s = t % 60;
  return (t <= 599 ? "0" : "") + std::to_string(m) + ":" + (s <= 9 ? "0" : "") + std::to_string(s);
}

std::string SPIDataManager::GetFormatTime() const { return FormatTime(_gameSave.time); }

// ---- the score

void SPIDataManager::_WriteScore() { _io.Set(Key::KEY_SPI_GAME_SCORE, _score.ToJson(), true); }

// Only finished runs and turned cards earn points. The three kinds that cost points are logged and
// change nothing, and Total has no counter of its own to raise.
void SPIDataManager::AddScore(SPITypeScore type) {
  switch (type) {
    case SPITypeScore::PlayingToComplete: _score.playingToComplete += SPIConfig::SPIScore::playingToComplete(_TypePlaying); break;
    case SPITypeScore::Flip: _score.flip += SPIConfig::SPIScore::flip; break;
    case SPITypeScore::Time: eng::log("SPIDataManager: time only takes points off; use SubScore"); break;
    case SPITypeScore::Undo: eng::log("SPIDataManager: undo only takes points off; use SubScore"); break;
    case SPITypeScore::Hint: eng::log("SPIDataManager: a hint only takes points off; use SubScore"); break;
    case SPITypeScore::Total: break;
  }
  _WriteScore();
}

// For runs and flips this takes back exactly what AddScore gave, provided the suit count has not
// changed in between. The time, undo and hint counters only go down, so they are zero or negative
// after a reset.
void SPIDataManager::SubScore(SPITypeScore type) {
  switch (type) {
    case SPITypeScore::PlayingToComplete: _score.playingToComplete -= SPIConfig::SPIScore::playingToComplete(_TypePlaying); break;
    case SPITypeScore::Flip: _score.flip -= SPIConfig::SPIScore::flip; break;
    case SPITypeScore::Time: _score.time -= SPIConfig::SPIScore::time; break;
    case SPITypeScore::Undo: _score.undo -= SPIConfig::SPIScore::undo; break;
    case SPITypeScore::Hint: _score.hint -= SPIConfig::SPIScore::hint(_TypePlaying); break;
    case SPITypeScore::Total: break;
  }
  _WriteScore();
}

void SPIDataManager::ResetScore() {
  _score.Clear();
  _WriteScore();
}

std::int32_t SPIDataManager::GetTotalScorePlusBonus() const {
  const std::int32_t total = _score.GetTotal();
  const std::int32_t tau = _score.time;
  // The time counter loses one point per SubScore(Time), and the bonus shrinks by 25 for each.
  // With a total of 4000 and a time of -300 the result is 4000 + 1000 + 7500 = 12500. At -600 the
  // bonus is exactly 0, and below that the condition keeps it from turning negative.
  return total + total / 4 + (tau >= -600 ? 15000 + 25 * tau : 0);
}

const char* SPIDataManager::_HighScoreKey(SPIType type) const {
  switch (type) {
    case SPIType::SPIOneSuit: return Key::KEY_SPI_GAME_HIGH_SCORE_ONE_SUIT;
    case SPIType::SPITwoSuit: return Key::KEY_SPI_GAME_HIGH_SCORE_TWO_SUIT;
    case SPIType::SPIFourSuit: return Key::KEY_SPI_GAME_HIGH_SCORE_FOUR_SUIT;
  }
  // Reached only by a value outside the enum; both callers test for null before they use the key.
  return nullptr;
}

std::int32_t SPIDataManager::GetHighScore(SPIType type) {
  const char* key = _HighScoreKey(type);
  return key ? _io.GetInt(key, 0) : 0;
}

// Works on the suit count in play. An equal score is no new record and is not submitted. The
// submitter runs after the write, since it is handed only the game and not the score.
void SPIDataManager::SetHighScore(std::int32_t score) {
  const char* key = _HighScoreKey(_TypePlaying);
  if (!key || GetHighScore() >= score) return;
  _io.Set(key, score, true);
  if (_submitScore) _submitScore(Game::SPIDER);
}

// ---- flags and counters

void SPIDataManager::SetAutoPlay(bool value) { _io.Set(Key::KEY_SPI_AUTO_PLAY, value, true); }
bool SPIDataManager::GetAutoPlay() { return _io.GetBool(Key::KEY_SPI_AUTO_PLAY, false); }

// Without a pending replay nothing changes, so an ordinary saved game can still be resumed from
// the menu.
void SPIDataManager::CancelPendingReplay() {
  if (!GetAutoPlay()) return;
  SetAutoPlay(false);
  SetSaved(false);
}

void SPIDataManager::SetIndexDeckCanWin(std::int32_t index) { _io.Set(Key::KEY_SPI_INDEX_DECK_CAN_WIN, index, true); }
std::int32_t SPIDataManager::GetIndexDeckCanWin() { return _io.GetInt(Key::KEY_SPI_INDEX_DECK_CAN_WIN, -1); }

// No number is stored as 0, and GetDealNumber then returns 0, not an empty optional. Callers must
// treat 0 as a shuffled deal.
void SPIDataManager::SetDealNumber(std::optional<std::int32_t> number) {
  _io.Set(GameConfig::KEY_DEAL::KEY_SPI_DEAL_NUMBER, number.value_or(0), true);
}

std::optional<std::int32_t> SPIDataManager::GetDealNumber() {
  const char* key = GameConfig::KEY_DEAL::KEY_SPI_DEAL_NUMBER;
  if (!_io.HasKey(key)) return std::nullopt;
  return _io.GetInt(key, 0);
}

void SPIDataManager::IncreaseWinCount(bool reset) {
  _io.Set(Key::KEY_SPI_WIN_COUNT, reset ? 0 : GetWinCount() + 1, true);
}
std::int32_t SPIDataManager::GetWinCount() { return _io.GetInt(Key::KEY_SPI_WIN_COUNT, 0); }
void SPIDataManager::SetRating(bool value) { _io.Set(Key::KEY_SPI_RATING_APP, value, true); }
bool SPIDataManager::GetRating() { return _io.GetBool(Key::KEY_SPI_RATING_APP, false); }
void SPIDataManager::SetBackGround(std::int32_t index) { _io.Set(Key::KEY_SPI_BACK_GROUND_INDEX, index, true); }
std::int32_t SPIDataManager::GetBackGround() { return _io.GetInt(Key::KEY_SPI_BACK_GROUND_INDEX, 0); }
void SPIDataManager::SetCardBack(std::int32_t index) { _io.Set(Key::KEY_SPI_CARD_BACK_INDEX, index, true); }
std::int32_t SPIDataManager::GetCardBack() { return _io.GetInt(Key::KEY_SPI_CARD_BACK_INDEX, 0); }
void SPIDataManager::SetFirstTimeToPlay(bool value) { _io.Set(Key::KEY_SPI_FIRST_TIME_TO_PLAY, value); }
bool SPIDataManager::GetFirstTimeToPlay() { return _io.GetBool(Key::KEY_SPI_FIRST_TIME_TO_PLAY, false); }

// Only the step from 0 to 1 reports a started game, so later moves do not count it again. Replayed
// moves raise the count but are not reported. The new count stays in memory until the next
// WriteGameSave.
void SPIDataManager::IncreaseStepCount() {
  if (++_gameSave.step == 1 && !_replaying) _statistics.GameStarted(RuleSetOf(_TypePlaying));
}

}  // namespace VOK::SPIDER
