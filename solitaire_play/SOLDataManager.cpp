/*
 * Holds the Klondike saved game as one record in memory and writes it to the key store as JSON
 * text. The constructor loads the record, fills in missing keys and then binds the deck manager to
 * this object. Pile edits change the record first; most then store the whole of it through
 * UpdateGameSave, while a few leave that to the caller. Settings, scores and counters are not
 * cached here: their getters and setters go to the store, or to PlayerOptions, on each call.
 */
#include "solitaire_play/SOLDataManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "shell/GameConfig.h"
#include "shell/MainMenu.h"
#include "shell/PlayerOptions.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLRuleSet.h"
#include "storage/IOManager.h"

namespace VOK::SOLITAIRE {
namespace {

using Key = GameConfig::KEY_GAME_PLAY_SOLITAIRE;

}  // namespace

// Returns a reference to the pointer, so a caller can install a manager that Instance() prefers
// and later clear it again.
SOLDataManager*& SOLDataManager::_Scoped() {
  static SOLDataManager* scoped = nullptr;
  return scoped;
}

// The scoped manager is looked up first, so while one is set the lasting instance is not created.
// The lasting one is allocated and not deleted here, so its destructor does not run at exit.
SOLDataManager& SOLDataManager::Instance() {
  if (SOLDataManager* scoped = _Scoped()) return *scoped;
  static SOLDataManager* instance = new SOLDataManager(CORE::IOManager::Instance(), SOLDeckManager::Instance());
  return *instance;
}

// The record, keys and index maps are ready before _Bind hands this object to the deck manager.
// When Instance() is what builds the object, nothing called from here may go through Instance()
// again: re-entering the initialisation of a static is undefined behaviour.
SOLDataManager::SOLDataManager(CORE::IOManager& io, SOLDeckManager& deckManager) : _io(io), _deckManager(deckManager) {
  _ReadGameSave();
  _InitKeys();
  for (int i = 0; i < kColumnCount; ++i) _IndexColumn[i] = static_cast<SOLColumnStay>(i);
  for (int i = 0; i < kCompleteCount; ++i) _IndexComplete[i] = static_cast<SOLCompletePosition>(i);
  _deckManager._Bind(this);
  _deckManager.Initialize();
  _io.SaveAll();
  MainMenu::GameChosen().subscribe(this, &SOLDataManager::OnGameChosen);
}

// Choosing Klondike in the menu while the replay flag is set drops the replay: flag, piles and
// saved mark are cleared. The comparison with Instance() lets only the manager in effect react
// when several are subscribed.
void SOLDataManager::OnGameChosen(Game game) {
  if (game != Game::SOLITAIRE || &Instance() != this || !GetAutoPlay()) return;
  SetAutoPlay(false);
  ResetGameSave();
  SetGameSaved(false);
}

// Takes back the subscription and the binding made in the constructor, both of which hold a
// pointer to this object.
SOLDataManager::~SOLDataManager() {
  MainMenu::GameChosen().unsubscribe(this, &SOLDataManager::OnGameChosen);
  _deckManager._Unbind(this);
}

// With no stored text the fresh record's text is parsed instead, so both cases take one path. If
// parsing fails, the record, its text and the saved flag are reset together; a flag left true
// would announce a saved game that the record no longer holds.
void SOLDataManager::_ReadGameSave() {
  const std::string fresh = GameSave().ToJson();
  const std::string stored = _io.GetString(Key::KEY_SOL_DATA_GAME_SAVE, fresh);
  std::string error;
  if (std::optional<GameSave> save = GameSave::FromJson(stored, error)) {
    _GameSave = std::move(*save);
  } else {
    eng::log("SOLDataManager: the saved game cannot be read (" + error + "); a new deal replaces it");
    _GameSave = GameSave();
    _io.Set(Key::KEY_SOL_DATA_GAME_SAVE, fresh);
    _io.Set(Key::KEY_SOL_GAME_SAVED, false);
  }
  _RulesPlaying = GetRulesGameSave();
}

// The type of each default picks the overload, hence the explicit std::int32_t{0}. The deal number
// must stay out of this list, since GetDealNumber reports "none" by the absence of its key.
void SOLDataManager::_InitKeys() {
  _InitKey(Key::KEY_SOL_GAME_SAVED, false);
  _InitKey(Key::KEY_SOL_FIRST_TIME_TO_PLAY, true);
  _InitKey(Key::KEY_SOL_HIGH_SCORE_ONE_CARD, std::int32_t{0});
  _InitKey(Key::KEY_SOL_HIGH_SCORE_THREE_CARD, std::int32_t{0});
  _InitKey(Key::KEY_SOL_RATING_APP, false);
  _InitKey(Key::KEY_SOL_WIN_COUNT, std::int32_t{0});
  _InitKey(Key::KEY_SOL_BACK_GROUND_INDEX, std::int32_t{0});
  _InitKey(Key::KEY_SOL_CARD_BACK_INDEX, std::int32_t{0});
  _InitKey(Key::KEY_SOL_RATE_POPUP_SHOW_COUNT, std::int32_t{0});
  _InitKey(Key::KEY_SOL_INDEX_DECK_CAN_WIN, std::int32_t{0});
  _InitKey(Key::KEY_SOL_AUTO_PLAY, false);
}

// As in the other overloads, the default is written only when the key is missing; a stored value
// is kept.
void SOLDataManager::_InitKey(const std::string& key, std::int32_t value) {
  if (_io.HasKey(key)) _io.GetInt(key, value);
  else _io.Set(key, value);
}

void SOLDataManager::_InitKey(const std::string& key, bool value) {
  if (_io.HasKey(key)) _io.GetBool(key, value);
  else _io.Set(key, value);
}

// Pass a std::string here, not a literal: a const char* converts to bool before it converts to
// std::string and would pick the bool overload.
void SOLDataManager::_InitKey(const std::string& key, const std::string& value) {
  if (_io.HasKey(key)) _io.GetString(key, value);
  else _io.Set(key, value);
}

void SOLDataManager::_InitKey(const std::string& key, float value) {
  if (_io.HasKey(key)) _io.GetFloat(key, value);
  else _io.Set(key, value);
}

void SOLDataManager::_InitKey(const std::string& key, double value) {
  if (_io.HasKey(key)) _io.GetDouble(key, value);
  else _io.Set(key, value);
}

// Writes a blank record and reads it back, so memory holds what the store holds. The turned talon
// cards and the saved flag belong to the old game and are cleared with it.
void SOLDataManager::NewGame() {
  _io.Set(Key::KEY_SOL_DATA_GAME_SAVE, GameSave().ToJson(), true);
  _io.Set(Key::KEY_SOL_TALON_TURNED, std::string("[]"), true);
  std::string error;
  _GameSave = GameSave::FromJson(_io.GetString(Key::KEY_SOL_DATA_GAME_SAVE), error).value_or(GameSave());
  SetGameSaved(false);
  // try_emplace fills only missing entries; those set by the constructor stay as they are.
  for (int i = 0; i < kColumnCount; ++i) _IndexColumn.try_emplace(i, static_cast<SOLColumnStay>(i));
  for (int i = 0; i < kCompleteCount; ++i) _IndexComplete.try_emplace(i, static_cast<SOLCompletePosition>(i));
}

// ---- the saved-game record

void SOLDataManager::UpdateGameSave() { _io.Set(Key::KEY_SOL_DATA_GAME_SAVE, _GameSave.ToJson(), true); }

// The outer index is the column or foundation number, and the inner order is that of the record.
// Any other area gives an empty result; the deck area has its own getter, GetDeckGameSave.
std::vector<std::vector<CORE::Card>> SOLDataManager::GetGameSave(SOLArea area) const {
  auto cards = [](const auto& lists) {
    std::vector<std::vector<CORE::Card>> result;
    for (const ListIndex& list : lists) result.emplace_back(list.lIndex.begin(), list.lIndex.end());
    return result;
  };
  if (area == SOLArea::Playing) return cards(_GameSave.CardPlaying);
  if (area == SOLArea::Complete) return cards(_GameSave.CardComplete);
  return {};
}

std::vector<CORE::Card> SOLDataManager::GetDeckGameSave() const {
  return {_GameSave.CardInDeck.begin(), _GameSave.CardInDeck.end()};
}

// The pointer leads into _GameSave, so an edit through it changes the record at once but reaches
// the store only with UpdateGameSave. It is null for a value outside the enumeration, which every
// caller has to test.
std::vector<int>* SOLDataManager::_List(SOLColumnStay stay) {
  if (IsColumn(stay)) return &_GameSave.CardPlaying[static_cast<std::size_t>(stay)].lIndex;
  eng::log("SOLDataManager: there is no column " + std::to_string(static_cast<int>(stay)));
  return nullptr;
}

std::vector<int>* SOLDataManager::_List(SOLCompletePosition position) {
  if (IsComplete(position)) return &_GameSave.CardComplete[static_cast<std::size_t>(position)].lIndex;
  eng::log("SOLDataManager: there is no foundation " + std::to_string(static_cast<int>(position)));
  return nullptr;
}

// Looks the card up by its index value, not by its place in the list; false means the list was
// left unchanged.
bool SOLDataManager::_RemoveFirst(std::vector<int>& list, int index) {
  const auto it = std::find(list.begin(), list.end(), index);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// The position is clamped to the list: in a list of 24, position 40 appends and -3 inserts at the
// front.
void SOLDataManager::_Insert(std::vector<int>& list, int position, int index) {
  const auto at = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), index);
}

// The common path of the single-card moves. The removal comes first and must succeed, otherwise
// the card would end up in two piles; on failure nothing is changed or written. A negative
// position appends the card, that is, puts it on top.
void SOLDataManager::_Move(std::vector<int>* from, std::vector<int>* to, int index, int position) {
  if (!from || !to) return;
  if (!_RemoveFirst(*from, index)) {
    eng::log("SOLDataManager: card " + std::to_string(index) + " is not where the move starts; the saved game is kept");
    return;
  }
  if (position < 0) to->push_back(index);
  else _Insert(*to, position, index);
  UpdateGameSave();
}

void SOLDataManager::AddCardToGameSave(SOLColumnStay stay, int index) {
  if (std::vector<int>* list = _List(stay)) {
    list->push_back(index);
    UpdateGameSave();
  }
}

// Unlike the single-card overload this changes only the record in memory; the caller, or the next
// edit that saves, has to write it.
void SOLDataManager::AddCardToGameSave(SOLColumnStay stay, const std::vector<int>& index) {
  if (std::vector<int>* list = _List(stay)) list->insert(list->end(), index.begin(), index.end());
}

void SOLDataManager::AddCardToGameSave(SOLCompletePosition position, int index) {
  if (std::vector<int>* list = _List(position)) {
    list->push_back(index);
    UpdateGameSave();
  }
}

// The deck list is expected to be empty. If it is not, that is only logged and the new cards go
// behind those already there.
void SOLDataManager::AddCardDeckToGameSave(const std::vector<int>& index) {
  if (!_GameSave.CardInDeck.empty()) eng::log("Chắc sắp lỗi rồi");
  _GameSave.CardInDeck.insert(_GameSave.CardInDeck.end(), index.begin(), index.end());
  UpdateGameSave();
}

void SOLDataManager::AddCardDeckToGameSave(const std::vector<CORE::Card>& listCard) {
  std::vector<int> index;
  index.reserve(listCard.size());
  for (const CORE::Card& card : listCard) index.push_back(card.Index());
  AddCardDeckToGameSave(index);
}

// The three pile removals change only memory and ignore a card that is not found, so a caller can
// pair them with an add and save once.
void SOLDataManager::RemoveCardGameSave(SOLColumnStay stay, int index) {
  if (std::vector<int>* list = _List(stay)) _RemoveFirst(*list, index);
}

void SOLDataManager::RemoveCardGameSave(SOLColumnStay stay, const std::vector<int>& index) {
  if (std::vector<int>* list = _List(stay))
    for (int i : index) _RemoveFirst(*list, i);
}

void SOLDataManager::RemoveCardGameSave(SOLCompletePosition position, int index) {
  if (std::vector<int>* list = _List(position)) _RemoveFirst(*list, index);
}

// Saves at once, unlike the pile removals above, even when the card was not in the deck list.
void SOLDataManager::RemoveCardDeckGameSave(int index) {
  _RemoveFirst(_GameSave.CardInDeck, index);
  UpdateGameSave();
}

// Not written to the store here; the position is clamped as in _Insert.
void SOLDataManager::InsertCardDeckGameSave(int positionInsert, int index) {
  _Insert(_GameSave.CardInDeck, positionInsert, index);
}

// std::max keeps a negative position from reaching _Move, where it would mean "append": -1 puts
// the card at the front of the deck list, not at its end.
void SOLDataManager::ChangeAreaGameSave(SOLColumnStay stay, int positionInDeck, int index) {
  _Move(_List(stay), &_GameSave.CardInDeck, index, std::max(positionInDeck, 0));
}

void SOLDataManager::ChangAreaGameSave(SOLCompletePosition position, int positionInDeck, int index) {
  _Move(_List(position), &_GameSave.CardInDeck, index, std::max(positionInDeck, 0));
}

// The argument types name the piles and the starting pile comes first. In this and the following
// single-card overloads the card lands at the end of the target list.
void SOLDataManager::ChaneAreaGameSave(SOLColumnStay stay, SOLCompletePosition position, int index) {
  _Move(_List(stay), _List(position), index);
}

void SOLDataManager::ChangeAreaGameSave(SOLCompletePosition position, SOLColumnStay stay, int index) {
  _Move(_List(position), _List(stay), index);
}

void SOLDataManager::ChangeAreaGameSave(SOLCompletePosition begin, SOLCompletePosition end, int index) {
  _Move(_List(begin), _List(end), index);
}

void SOLDataManager::ChangeAreaGameSave(SOLColumnStay stayBegin, SOLColumnStay stayEnd, int index) {
  _Move(_List(stayBegin), _List(stayEnd), index);
}

// Moves a run with a single write and keeps its order: cards {5, 6} from [9, 5, 6] onto [8] leave
// [9] and [8, 5, 6].
void SOLDataManager::ChangeAreaGameSave(SOLColumnStay stayBegin, SOLColumnStay stayEnd,
                                        const std::vector<int>& index) {
  std::vector<int>* from = _List(stayBegin);
  std::vector<int>* to = _List(stayEnd);
  if (!from || !to) return;
  // Every card is looked up before the first is removed, so a missing one leaves both columns
  // whole instead of half moved.
  for (int i : index) {
    if (std::find(from->begin(), from->end(), i) == from->end()) {
      eng::log("SOLDataManager: card " + std::to_string(i) + " is not where the move starts; the saved game is kept");
      return;
    }
  }
  for (int i : index) _RemoveFirst(*from, i);
  to->insert(to->end(), index.begin(), index.end());
  UpdateGameSave();
}

// With only a target given, the card comes from the deck area, wherever it lies in that list.
void SOLDataManager::ChangeAreaGameSave(SOLColumnStay stayEnd, int index) {
  _Move(&_GameSave.CardInDeck, _List(stayEnd), index);
}

void SOLDataManager::ChangeAreaGameSave(SOLCompletePosition positionEnd, int index) {
  _Move(&_GameSave.CardInDeck, _List(positionEnd), index);
}

// Empties the piles and turns all cards face down but keeps the step, time, score, deck pass and
// rules; NewGame replaces the whole record.
void SOLDataManager::ResetGameSave() {
  for (ListIndex& list : _GameSave.CardPlaying) list.lIndex.clear();
  for (ListIndex& list : _GameSave.CardComplete) list.lIndex.clear();
  _GameSave.CardInDeck.clear();
  _GameSave.CardFlip.fill(false);
  UpdateGameSave();
}

// Changes only the record; _RulesPlaying follows at the next GetRulesGameSave.
void SOLDataManager::SetRulesGameSave(SOLRules rules) {
  _GameSave.RulesPlaying = static_cast<std::int32_t>(rules);
  UpdateGameSave();
}

// Also refreshes _RulesPlaying, the copy that scores and statistics use, so it is more than a
// getter. Any stored value other than 0 counts as ThreeCard.
SOLRules SOLDataManager::GetRulesGameSave() {
  _RulesPlaying = _GameSave.RulesPlaying != 0 ? SOLRules::ThreeCard : SOLRules::OneCard;
  return _RulesPlaying;
}

// The flag belongs to the card's index, not to its place, so it stays with the card when the card
// changes piles.
void SOLDataManager::SetCardFlip(int index, bool isFlip) {
  if (!CORE::Card::ValidIndex(index)) {
    eng::log("SOLDataManager: no card has the index " + std::to_string(index));
    return;
  }
  _GameSave.CardFlip[static_cast<std::size_t>(index)] = isFlip;
  UpdateGameSave();
}

// An invalid index reads as face down; the range test has to come first because it guards the
// array access.
bool SOLDataManager::GetCardFlip(int index) const {
  return CORE::Card::ValidIndex(index) && _GameSave.CardFlip[static_cast<std::size_t>(index)];
}

// The first move of a game makes it a game played.
void SOLDataManager::IncreaseStepCount() {
  // The test for exactly 1 counts a game once however long it lasts, and a replay is not counted
  // at all.
  ++_GameSave.Step;
  UpdateGameSave();
  if (_GameSave.Step == 1 && !_replaying) _statistics.GameStarted(RuleSetOf(_RulesPlaying));
}

void SOLDataManager::IncreaseTimeCount() {
  // The time is raised before the test, so the step from 9 to 10 costs 2 points, as does every
  // tenth one after it.
  if (++_GameSave.TimePlay % 10 == 0) _GameSave.Score -= 2;
  UpdateGameSave();
}

// Minutes and seconds get a leading zero below ten, and there is no hour part: 65 gives "01:05",
// 600 gives "10:00" and 6000 gives "100:00".
std::string SOLDataManager::GetTimeCount() const {
  const std::uint64_t t = _GameSave.TimePlay;
  return (t < 600 ? "0" : "") + std::to_string(t / 60) + ":" + (t % 60 < 10 ? "0" : "") + std::to_string(t % 60);
}

void SOLDataManager::IncreaseDeckPass() {
  ++_GameSave.DeckPass;
  UpdateGameSave();
}

void SOLDataManager::DecreaseDeckPass() {
  --_GameSave.DeckPass;
  UpdateGameSave();
}

// ---- settings and statistics

SOLRules SOLDataManager::GetRulesPlaying(int index) const {
  // -1 stands for the rules in play; any other index is cast without a range check, so the caller
  // must pass a valid one.
  return index == -1 ? _RulesPlaying : static_cast<SOLRules>(index);
}

// An unknown index is logged and answered with column One, so the result can always be used as a
// column.
SOLColumnStay SOLDataManager::GetColumn(int index) const {
  if (const auto it = _IndexColumn.find(index); it != _IndexColumn.end()) return it->second;
  eng::log("SOLDataManager: there is no column " + std::to_string(index));
  return SOLColumnStay::One;
}

SOLCompletePosition SOLDataManager::GetCompletePosition(int index) const {
  if (const auto it = _IndexComplete.find(index); it != _IndexComplete.end()) return it->second;
  eng::log("SOLDataManager: there is no foundation " + std::to_string(index));
  return SOLCompletePosition::Spade;
}

bool SOLDataManager::GetGameSaved() { return _io.GetBool(Key::KEY_SOL_GAME_SAVED, false); }

bool SOLDataManager::GetWinnability() { return PlayerOptions::Get(PlayerOption::SolWinnability); }

void SOLDataManager::SetWinnability(bool value) { PlayerOptions::Set(PlayerOption::SolWinnability, value); }

void SOLDataManager::SetGameSaved(bool isSave) { _io.Set(Key::KEY_SOL_GAME_SAVED, isSave, true); }

bool SOLDataManager::GetFirstTimeToPlay() { return _io.GetBool(Key::KEY_SOL_FIRST_TIME_TO_PLAY, true); }

void SOLDataManager::SetFirstTimeToPlay(bool isFirstTime) { _io.Set(Key::KEY_SOL_FIRST_TIME_TO_PLAY, isFirstTime); }

// Stored as JSON array text: {3, 7} becomes "[3,7]" and an empty list "[]", the same text
// GetTalonTurned falls back to.
void SOLDataManager::SetTalonTurned(const std::vector<int>& turned) {
  _io.Set(Key::KEY_SOL_TALON_TURNED, nlohmann::json(turned).dump(), true);
}

std::string SOLDataManager::GetTalonTurned() { return _io.GetString(Key::KEY_SOL_TALON_TURNED, "[]"); }

bool SOLDataManager::GetAutoPlay() { return _io.GetBool(Key::KEY_SOL_AUTO_PLAY, false); }

void SOLDataManager::SetAutoPlay(bool value) { _io.Set(Key::KEY_SOL_AUTO_PLAY, value, true); }

void SOLDataManager::SetIndexDeckCanWin(std::int32_t index) { _io.Set(Key::KEY_SOL_INDEX_DECK_CAN_WIN, index, true); }

std::int32_t SOLDataManager::GetIndexDeckCanWin() { return _io.GetInt(Key::KEY_SOL_INDEX_DECK_CAN_WIN, 0); }

// Without a number 0 is stored, and GetDealNumber then returns 0; nullopt is left for a store in
// which the key was never written.
void SOLDataManager::SetDealNumber(std::optional<std::int32_t> number) {
  _io.Set(GameConfig::KEY_DEAL::KEY_SOL_DEAL_NUMBER, number.value_or(0), true);
}

std::optional<std::int32_t> SOLDataManager::GetDealNumber() {
  const char* key = GameConfig::KEY_DEAL::KEY_SOL_DEAL_NUMBER;
  if (!_io.HasKey(key)) return std::nullopt;
  return _io.GetInt(key, 0);
}

std::int32_t SOLDataManager::GetHighScore(SOLRules rules) {
  switch (rules) {
    case SOLRules::OneCard: return _io.GetInt(Key::KEY_SOL_HIGH_SCORE_ONE_CARD, 0);
    case SOLRules::ThreeCard: return _io.GetInt(Key::KEY_SOL_HIGH_SCORE_THREE_CARD, 0);
  }
  return 0;
}

// Only a strictly higher score is stored and submitted; an equal one is not. The score is stored
// and saved before _submitScore runs, and that callback may be unset. SaveAll runs in either case.
void SOLDataManager::SetHighScore() {
  const bool oneCard = _RulesPlaying == SOLRules::OneCard;
  const bool better = (oneCard || _RulesPlaying == SOLRules::ThreeCard) && _GameSave.Score > GetHighScore();
  if (better)
    _io.Set(oneCard ? Key::KEY_SOL_HIGH_SCORE_ONE_CARD : Key::KEY_SOL_HIGH_SCORE_THREE_CARD, _GameSave.Score);
  _io.SaveAll();
  if (better && _submitScore) _submitScore(Game::SOLITAIRE);
}

void SOLDataManager::IncreaseWinCount(bool reset) {
  _io.Set(Key::KEY_SOL_WIN_COUNT, reset ? std::int32_t{0} : GetWinCount() + 1, true);
}

std::int32_t SOLDataManager::GetWinCount() { return _io.GetInt(Key::KEY_SOL_WIN_COUNT, 0); }

void SOLDataManager::SetRating(bool value) { _io.Set(Key::KEY_SOL_RATING_APP, value, true); }

// Three showings of the popup count as rated even when the flag is false; below that the flag
// decides.
bool SOLDataManager::GetRating() { return GetRatePopupShow() >= 3 || _io.GetBool(Key::KEY_SOL_RATING_APP, false); }

std::int32_t SOLDataManager::GetRatePopupShow() { return _io.GetInt(Key::KEY_SOL_RATE_POPUP_SHOW_COUNT, 0); }

// Feeds GetRating: from a count of 0, the third call makes it return true.
void SOLDataManager::IncreaseRatePopupShow() {
  _io.Set(Key::KEY_SOL_RATE_POPUP_SHOW_COUNT, GetRatePopupShow() + 1, true);
}

void SOLDataManager::SetBackGround(std::int32_t index) { _io.Set(Key::KEY_SOL_BACK_GROUND_INDEX, index, true); }

std::int32_t SOLDataManager::GetBackGround() { return _io.GetInt(Key::KEY_SOL_BACK_GROUND_INDEX, 0); }

void SOLDataManager::SetCardBack(std::int32_t index) { _io.Set(Key::KEY_SOL_CARD_BACK_INDEX, index, true); }

std::int32_t SOLDataManager::GetCardBack() { return _io.GetInt(Key::KEY_SOL_CARD_BACK_INDEX, 0); }

}  // namespace VOK::SOLITAIRE
