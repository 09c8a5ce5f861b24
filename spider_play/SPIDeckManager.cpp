/*
 * Keeps the cards of a Spider game in three lists (stock, columns, completed runs) beside a rules
 * board, _deck, that holds a deal and its known steps. A new game or a replay clears the lists and
 * refills them from a library deal or a shuffle, while a resumed game copies them from the save.
 * The card methods after that edit only the lists, so _deck does not follow the player's moves.
 * BoardOnScreen therefore rebuilds a rules board from the lists when a line is to start from the
 * current position, and TakeLineFromHere makes it _deck once the line is seen to win.
 */
#include "spider_play/SPIDeckManager.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/Log.h"
#include "engine/ports/SeededRandom.h"
#include "spider/SPIController.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIGameLogic.h"

namespace VOK::SPIDER {

// Hands out the pointer itself by reference, so that a scope can set it and put it back. Null
// means the process-wide manager is used.
SPIDeckManager*& SPIDeckManager::_Scoped() {
  static SPIDeckManager* scoped = nullptr;
  return scoped;
}

SPIDeckManager& SPIDeckManager::Instance() {
  if (SPIDeckManager* scoped = _Scoped()) return *scoped;
  // Built on the first call made with no scope set, and never deleted, so it stays usable while
  // other statics are destroyed at exit.
  static SPIDeckManager* instance = new SPIDeckManager(SPIDataManager::Instance());
  return *instance;
}

SPIDeckManager::SPIDeckManager(SPIDataManager& data)
    : _data(data),
      _random(std::make_unique<eng::SeededRandom>(
          static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()))) {
  SPIController::Instance().Initialize();
  std::string error;
  if (!_library.Load(error)) eng::log("SPIDeckManager: the deal library cannot be read (" + error + ")");
}

// Each suit count draws from its own library set; one whose set did not load is shuffled.
const std::vector<std::string>* SPIDeckManager::LibraryDeals(SPIType type) const {
  return _library.HasDeals(type) ? &_library.Deals(type) : nullptr;
}

void SPIDeckManager::_Clear() {
  _listCardDeck.clear();
  for (Cards& column : _listCardPlay) column.clear();
  _listCardComplete.clear();
}

// The deal number is cleared first, so a deal that cannot be laid out leaves no number behind. The
// lists are written only after the layout succeeds. The stock is reversed because the rules board
// deals from its end and the list from its front: of 50 stock cards, the board's card 49 becomes
// element 0.
bool SPIDeckManager::_LayOutLibraryDeal(SPIType type, int index) {
  _data.SetDealNumber(std::nullopt);
  if (!_library.LayOutDeal(type, index, _deck)) return false;
  _data.SetDealNumber(GetDealNumber(type, index));
  _listCardDeck.assign(_deck.CardsInStock().rbegin(), _deck.CardsInStock().rend());
  for (int c = 0; c < kSPIColumnCount; ++c)
    _listCardPlay[static_cast<std::size_t>(c)] = _deck.Pile(static_cast<SPIPileName>(c));
  return true;
}

bool SPIDeckManager::NewGame(SPIType type) {
  _data.Statistics().GameAbandoned(kSpiderRuleSets);  // a started game left for a new deal is lost
  _Clear();
  _deck = SPIDeck(type);
  if (const std::vector<std::string>* deals = LibraryDeals(type)) {
    _deck.ResetNewGame(type);
    const int index = _TakeNextDeal(static_cast<int>(deals->size()));
    // The index is stored with the game because ResetDeck reads it back to lay out the same deal
    // again.
    _data.SetIndexDeckCanWin(index);
    if (_LayOutLibraryDeal(type, index)) return true;
    eng::log("SPIDeckManager: library deal " + std::to_string(index) + " cannot be laid out; a shuffled deal is played");
    // Starts over from a fresh board, whatever the failed layout left in _deck, before the shuffle
    // below fills it.
    _Clear();
    _deck = SPIDeck(type);
  }
  _data.SetDealNumber(std::nullopt);
  _deck.Reset(type);
  // The stock takes its 50 cards first, then four columns get 6 and six get 5: 24 + 30 = 54, which
  // with the stock makes the 104 cards of two packs.
  _listCardDeck = _deck.GetCards(50);
  for (int c = 0; c < kSPIColumnCount; ++c) _listCardPlay[static_cast<std::size_t>(c)] = _deck.GetCards(c < 4 ? 6 : 5);
  return true;
}

// Restores the lists only; _deck stays as it was. Saved columns beyond the tenth are ignored, and
// columns missing from the save stay empty after _Clear.
bool SPIDeckManager::ResumeGame(SPIType) {
  _Clear();
  _listCardDeck = _data.GetCardDeckGameSave();
  _listCardComplete = _data.GetCardCompleteGameSave();
  const std::vector<Cards> columns = _data.GetCardPlayingGameSave();
  for (std::size_t c = 0; c < columns.size() && c < kSPIColumnCount; ++c) _listCardPlay[c] = columns[c];
  return true;
}

bool SPIDeckManager::ResetDeck() {
  const SPIType type = _data.TypePlaying();
  _Clear();
  _deck = SPIDeck(type);
  _deck.ResetNewGame(type);
  const int index = _data.GetIndexDeckCanWin();
  // When the stored index names no deal that can be laid out, the player gets a new game instead
  // of an empty board.
  if (!_LayOutLibraryDeal(type, index)) {
    eng::log("SPIDeckManager: no stored library deal " + std::to_string(index) + " to replay; a new deal is played");
    return NewGame(type);
  }
  return true;
}

std::optional<SPIDeck> SPIDeckManager::BoardOnScreen(const IsFlip& isFlip, const std::vector<std::uint8_t>& line,
                                                     const std::vector<int>& oneCardSteps) const {
  std::array<Cards, kSPIPileCount> piles;
  for (int c = 0; c < kSPIColumnCount; ++c) piles[static_cast<std::size_t>(c)] = _listCardPlay[static_cast<std::size_t>(c)];
  // Completed cards lie in blocks of kSPIRunSize. With 13 to a run, 26 cards give two runs: cards
  // 0 to 12, the newest, go to Foundation1 and 13 to 25 to the next pile.
  const std::size_t runs = _listCardComplete.size() / kSPIRunSize;
  for (std::size_t g = 0; g < runs && g < static_cast<std::size_t>(kSPIFoundationCount); ++g) {
    const auto run = _listCardComplete.begin() + static_cast<std::ptrdiff_t>(g * kSPIRunSize);
    piles[static_cast<std::size_t>(SPIPileName::Foundation1) + g].assign(run, run + kSPIRunSize);
  }
  // The rules board deals from the end of its stock; the screen's list deals from its front.
  piles[static_cast<std::size_t>(SPIPileName::Stock)].assign(_listCardDeck.rbegin(), _listCardDeck.rend());
  SPIDeck board(_data.TypePlaying());
  // The division above drops a remainder, so a completed list that is not made of whole runs has
  // to be refused here.
  if (_listCardComplete.size() % kSPIRunSize != 0 || !board.ResetFromPiles(piles, isFlip, _data.TypePlaying(), line, oneCardSteps))
    return std::nullopt;
  return board;
}

bool SPIDeckManager::TakeLineFromHere(const IsFlip& isFlip, const std::vector<std::uint8_t>& line,
                                      const std::vector<int>& oneCardSteps) {
  std::optional<SPIDeck> board = BoardOnScreen(isFlip, line, oneCardSteps);
  if (!board) {
    eng::log("SPIDeckManager: the board on screen is no whole position to play a line from");
    return false;
  }
  // The line is played through on a copy first: a line that does not end in the win is refused.
  SPIDeck trial = *board;
  SPIPileName from, to;
  for (int step = 0; step < trial.KnownActionsStepCount(); ++step)
    if (!trial.DoAction(step, from, to)) break;
  if (!trial.IsWon()) {
    eng::log("SPIDeckManager: the line does not win from the board on screen; it is not played");
    return false;
  }
  // The untouched board is kept, not the trial, which already stands at the end of the line.
  _deck = std::move(*board);
  return true;
}

// Copies the next row without taking it off the stock; element 0 is for the first column. A stock
// of fewer than ten cards gives none, not a short row.
std::optional<SPIDeckManager::Cards> SPIDeckManager::GetCardDeck() const {
  if (_listCardDeck.size() < kSPIColumnCount) return std::nullopt;
  return Cards(_listCardDeck.begin(), _listCardDeck.begin() + kSPIColumnCount);
}

std::optional<SPICard> SPIDeckManager::GetCardDeck(int index) const {
  if (index < 0 || index >= GetSizeDeck()) return std::nullopt;
  return _listCardDeck[static_cast<std::size_t>(index)];
}

// Puts the cards at the front in the order given, so they are the next to be dealt.
void SPIDeckManager::InsertCardDeck(const Cards& cards) { _listCardDeck.insert(_listCardDeck.begin(), cards.begin(), cards.end()); }

// A count that runs past the end is cut short: start 45 and count 10 on 50 cards remove the last
// five. A start outside the stock or a count below one removes nothing.
void SPIDeckManager::RemoveCardDeck(int start, int count) {
  if (start < 0 || count <= 0 || start >= GetSizeDeck()) return;
  const int end = std::min(GetSizeDeck(), start + count);
  _listCardDeck.erase(_listCardDeck.begin() + start, _listCardDeck.begin() + end);
}

std::optional<SPICard> SPIDeckManager::GetCardPlay(SPIColumn column, int index) const {
  const Cards& cards = GetCardPlay(column);
  if (index < 0 || index >= static_cast<int>(cards.size())) {
    // The second number logged is the last valid index, which is -1 for an empty column.
    eng::log("SPIDeckManager: " + ColumnName(column) + " " + std::to_string(index) + " " +
             std::to_string(static_cast<int>(cards.size()) - 1) + ": the index is beyond the column");
    return std::nullopt;
  }
  return cards[static_cast<std::size_t>(index)];
}

// Grows the run downward from the top card, testing it after each card, and stops at the first
// face-down card or break. For 9 of spades, 8 of hearts, 7 of hearts the nine fails the suit test
// and is taken out again, leaving the 8 and 7. An empty column gives an empty run.
SPIDeckManager::Cards SPIDeckManager::GetCardCanMove(SPIColumn column, const IsFlip& isFlip) const {
  const Cards& cards = GetCardPlay(column);
  Cards run;
  for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
    if (!isFlip(*it)) break;
    run.insert(run.begin(), *it);
    if (!SPIGameLogic::IsStraightSameSuit(run)) {
      run.erase(run.begin());
      break;
    }
  }
  return run;
}

std::optional<SPICard> SPIDeckManager::GetLastCardPlay(SPIColumn column) const {
  const Cards& cards = GetCardPlay(column);
  if (cards.empty()) return std::nullopt;
  return cards.back();
}

// Finds the card by Index() and removes the first match from the bottom; a card that is not in the
// column changes nothing.
void SPIDeckManager::RemoveCardPlay(SPIColumn column, SPICard card) {
  Cards& cards = _Column(column);
  const auto it = std::find_if(cards.begin(), cards.end(), [&](SPICard c) { return c.Index() == card.Index(); });
  if (it != cards.end()) cards.erase(it);
}

void SPIDeckManager::RemoveLastCardPlay(SPIColumn column) {
  Cards& cards = _Column(column);
  if (cards.empty()) {
    eng::log("SPIDeckManager: " + ColumnName(column) + " has no card left");
    return;
  }
  cards.pop_back();
}

void SPIDeckManager::AddCardPlay(SPIColumn column, SPICard card) { _Column(column).push_back(card); }

void SPIDeckManager::AddCardPlay(SPIColumn column, const Cards& cards) {
  Cards& into = _Column(column);
  into.insert(into.end(), cards.begin(), cards.end());
}

// New runs go to the front, so the latest can be taken back with index 0. BoardOnScreen counts on
// whole runs being added, each in order.
void SPIDeckManager::InsertCardComplete(const Cards& cards) {
  _listCardComplete.insert(_listCardComplete.begin(), cards.begin(), cards.end());
}

void SPIDeckManager::RemoveCardComplete(int index, int count) {
  const int size = static_cast<int>(_listCardComplete.size());
  if (index < 0 || count <= 0 || index >= size) return;
  _listCardComplete.erase(_listCardComplete.begin() + index, _listCardComplete.begin() + std::min(size, index + count));
}

}  // namespace VOK::SPIDER
