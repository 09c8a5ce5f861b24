/*
 * Keeps two views of a Klondike game: the card lists behind the screen and the rules board
 * _SOLDeck, which can replay a known solution. A new or restarted game empties both views, loads a
 * library or shuffled deal into the rules board, copies it into the lists and records it through
 * SOLDataManager. A resumed game fills only the lists, from the saved record. The ChangeCard
 * methods then move cards in the lists and, if that succeeds, in the saved game. Initialize has to
 * run before the first deal, or the library is empty and games are shuffled.
 */
#include "solitaire_play/SOLDeckManager.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/Log.h"
#include "engine/ports/SeededRandom.h"
#include "solitaire/SOLController.h"
#include "shell/RuleSet.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLResumeCheck.h"

namespace VOK::SOLITAIRE {
namespace {

// Returned by reference for a position outside the board, so the list getters need neither a
// pointer nor a copy.
const std::vector<CORE::Card> kNoCards;

// A plain cast, so it holds only while both enums give the same number to the same rule. Change
// them together.
SOLDrawType DrawTypeOf(SOLRules rules) { return static_cast<SOLDrawType>(rules); }

// For log text only; whatever is not OneCard reads as draw-three.
std::string RuleName(SOLRules rules) { return rules == SOLRules::OneCard ? "draw-one" : "draw-three"; }

// The cast keeps the low 32 bits of the tick count, the part that changes fastest, so runs started
// at different times normally get different deals. SetRandom replaces the generator where a
// repeatable order is needed.
std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

// Handed out by reference so that a friend can set or clear the pointer; null means that the
// manager of the process is used.
SOLDeckManager*& SOLDeckManager::_Scoped() {
  static SOLDeckManager* scoped = nullptr;
  return scoped;
}

// The scoped manager is looked up on every call, so a reference kept from an earlier call may name
// a different manager than the next call returns. The process instance is never deleted and
// therefore stays usable while other statics are destroyed at exit.
SOLDeckManager& SOLDeckManager::Instance() {
  if (SOLDeckManager* scoped = _Scoped()) return *scoped;
  static SOLDeckManager* instance = new SOLDeckManager();
  return *instance;
}

SOLDeckManager::SOLDeckManager()
    : _dictKeyToPathD1(DealLibrary::Klondike(SOLDrawType::Draw1).Keys()),
      _dictKeyToPathD3(DealLibrary::Klondike(SOLDrawType::Draw3).Keys()),
      _random(std::make_unique<eng::SeededRandom>(ClockSeed())) {
  // Both loops rely on the order of SOLPileName: the tableau piles start at 0 and the foundations
  // follow directly. With seven tableau piles, pile 2 becomes column 2 and pile 8 becomes
  // foundation 8 - 7 = 1.
  for (int i = 0; i < kTableauCount; ++i)
    _dictPileToColumn[static_cast<SOLPileName>(i)] = static_cast<SOLColumnStay>(i);
  for (int i = 0; i < kFoundationCount; ++i)
    _dictPileToComplete[static_cast<SOLPileName>(kTableauCount + i)] = static_cast<SOLCompletePosition>(i);
  _Initialize();
}

// Makes the outer lists once. Later code clears or fills the inner lists but indexes the outer
// ones without growing them, so their sizes must stay as set here.
void SOLDeckManager::_Initialize() {
  _ListCardPlaying.assign(kColumnCount, {});
  _ListCardCompleted.assign(kCompleteCount, {});
}

// Resolved on each call instead of being stored at construction, so _Bind and _Unbind take effect
// at once.
SOLDataManager& SOLDeckManager::_Data() { return _data ? *_data : SOLDataManager::Instance(); }

// ---- the deal library

void SOLDeckManager::Initialize() {
  SOLController::Instance().Initialize();  // the run tables the replay board needs; once per process
  _LoadRuleSet(SOLRules::OneCard);
  _LoadRuleSet(SOLRules::ThreeCard);
}

// Both tables are dereferenced without a check, so rules must be OneCard or ThreeCard; _Deals and
// _Solutions return nullptr for other values. Clearing first lets the library be loaded again
// without doubling its deals.
void SOLDeckManager::_LoadRuleSet(SOLRules rules) {
  std::vector<std::string>& deals = *_Deals(rules);
  std::unordered_map<std::string, std::string>& solutions = *_Solutions(rules);
  LibraryIndex& places = rules == SOLRules::OneCard ? _placesD1 : _placesD3;
  deals.clear();
  solutions.clear();
  places.Clear();
  const DealLibrary library("SOLITAIRE", rules == SOLRules::OneCard ? _dictKeyToPathD1 : _dictKeyToPathD3);
  std::string error;
  if (library.LoadKlondike(deals, solutions, error, &places)) return;
  // Drops whatever a failed load left behind, so deals, solutions and places either come from one
  // complete load or are all empty. An empty list is what later makes _TakeNextDeal answer -1 and
  // the game fall back to a shuffled deal.
  deals.clear();
  solutions.clear();
  places.Clear();
  eng::log("SOLDeckManager: the " + RuleName(rules) + " deal library cannot be used (" + error +
           "); new " + RuleName(rules) + " games are shuffled deals without a known solution");
}

std::optional<std::vector<std::uint8_t>> SOLDeckManager::_GetData(const std::string& folder,
                                                                  const std::string& filename,
                                                                  const std::string& ext) const {
  std::string error;
  std::optional<std::vector<std::uint8_t>> data = DealLibrary::_GetData(folder, filename, ext, error);
  if (!data) eng::log("SOLDeckManager: " + error);
  return data;
}

std::vector<std::string>* SOLDeckManager::_Deals(SOLRules rules) {
  if (rules == SOLRules::OneCard) return &_strDeckD1;
  if (rules == SOLRules::ThreeCard) return &_strDeckD3;
  return nullptr;
}

std::unordered_map<std::string, std::string>* SOLDeckManager::_Solutions(SOLRules rules) {
  if (rules == SOLRules::OneCard) return &_dictDeckD1ToActionD1;
  if (rules == SOLRules::ThreeCard) return &_dictDeckD3ToActionD3;
  return nullptr;
}

// The read-only counterpart of _Deals: an unknown rule gives an empty list here, not nullptr, and
// the static keeps the returned reference valid.
const std::vector<std::string>& SOLDeckManager::GetLibraryDeals(SOLRules rules) const {
  static const std::vector<std::string> kNone;
  if (rules == SOLRules::OneCard) return _strDeckD1;
  if (rules == SOLRules::ThreeCard) return _strDeckD3;
  return kNone;
}

// The deal text itself is the key, so pass a string exactly as GetLibraryDeals holds it. Rules
// other than OneCard search the draw-three table.
std::string SOLDeckManager::GetLibrarySolution(SOLRules rules, const std::string& deal) const {
  const auto& solutions = rules == SOLRules::OneCard ? _dictDeckD1ToActionD1 : _dictDeckD3ToActionD3;
  const auto it = solutions.find(deal);
  return it == solutions.end() ? std::string() : it->second;
}

// ---- games

void SOLDeckManager::NewGameData() {
  // Empties the inner lists but keeps the outer ones, which are indexed by column and foundation.
  // The rules board and the saved game are left alone.
  deck.Reset();
  for (auto& column : _ListCardPlaying) column.clear();
  for (auto& foundation : _ListCardCompleted) foundation.clear();
  _ListCardInDeck.clear();
}

// CheckFullDeck answers with an empty string when the record can be resumed and with the reason
// otherwise. A refused record is cleared before the new deal, so _StartFreshDeal does not meet its
// cards again.
bool SOLDeckManager::StartGame() {
  SOLDataManager& data = _Data();
  _resumed = false;
  if (!data.GetGameSaved()) return _NewGame();
  const std::string problem = data.GetGameSaveRecord().CheckFullDeck();
  if (problem.empty()) {
    // Fills the lists only. The rules board does not follow a resumed game until TakeLineFromHere
    // gives it the position.
    _GameSave();
    _resumed = true;
    return true;
  }
  eng::log("SOLDeckManager: the saved game " + problem + "; a new deal replaces it");
  data.NewGame();
  return _NewGame();
}

// Meant to run before StartGame, which then sees the corrected or cleared record. A missing save
// or an incomplete deck is passed over here because StartGame handles both itself.
void SOLDeckManager::CheckSavedPosition() {
  SOLDataManager& data = _Data();
  if (!data.GetGameSaved() || !data.GetGameSaveRecord().CheckFullDeck().empty()) return;  // StartGame decides
  const SOLResumeCheck::Verdict verdict = SOLResumeCheck::Check(data.GetGameSaveRecord());
  if (!verdict.problem.empty()) {
    eng::log("SOLDeckManager: the saved game " + verdict.problem + "; a new deal replaces it");
    data.NewGame();
    return;
  }
  for (int card : verdict.turnUp) {
    eng::log("SOLDeckManager: the saved game has the uncovered " + CORE::Card(card).Name() +
             " face down on top of its column; it is turned up");
    data.SetCardFlip(card, true);
  }
}

// The board and lists are emptied before the library is chosen, so they are empty even when the
// rule is unknown and nullptr comes back. The saved record is cleared only if it still holds
// cards, since the new deal is added to it afterwards.
const std::vector<std::string>* SOLDeckManager::_StartFreshDeal() {
  _SOLDeck = SOLDeck();
  NewGameData();
  SOLDataManager& data = _Data();
  if (data.GetGameSaveRecord().HoldsCards()) {
    eng::log("SOLDeckManager: the saved game still holds the cards of an unfinished deal; it is cleared first");
    data.NewGame();
  }
  const std::vector<std::string>* deals = _Deals(data.RulesPlaying());
  if (!deals) eng::log("HELLO FOG");
  return deals;
}

bool SOLDeckManager::_NewGame() {
  const std::vector<std::string>* deals = _StartFreshDeal();
  if (!deals) return true;
  SOLDataManager& data = _Data();
  const SOLRules rules = data.RulesPlaying();
  data.Statistics().GameAbandoned(kKlondikeRuleSets);
  const int n = _TakeNextDeal(static_cast<int>(deals->size()));
  // With an empty library n is -1, and the stored position keeps its earlier value.
  if (n >= 0) data.SetIndexDeckCanWin(n);
  _DealFromLibrary(rules, n);
  data.UpdateGameSave();
  return true;
}

// Reads from the saved game into the lists and writes nothing back. Clearing first leaves a column
// empty if the save has no entry for it. The loops write by index, so the save may return no more
// columns and foundations than _Initialize made.
void SOLDeckManager::_GameSave() {
  NewGameData();
  const SOLDataManager& data = _Data();
  std::vector<std::vector<CORE::Card>> columns = data.GetGameSave(SOLArea::Playing);
  std::vector<std::vector<CORE::Card>> foundations = data.GetGameSave(SOLArea::Complete);
  for (std::size_t i = 0; i < columns.size(); ++i) _ListCardPlaying[i] = std::move(columns[i]);
  for (std::size_t i = 0; i < foundations.size(); ++i) _ListCardCompleted[i] = std::move(foundations[i]);
  _ListCardInDeck = data.GetDeckGameSave();
}

// Deals the stored library position again, so a restart gives the same cards as long as the
// library still has that position.
bool SOLDeckManager::ResetSolitaireDeck() {
  _resumed = false;
  const std::vector<std::string>* deals = _StartFreshDeal();
  if (!deals) return true;
  SOLDataManager& data = _Data();
  const SOLRules rules = data.RulesPlaying();
  int n = data.GetIndexDeckCanWin();
  // Valid positions run from 0 to size - 1: in a library of 500 deals, 499 is replayed while 500
  // or -1 is replaced by a random one. An empty library skips this, because there is nothing to
  // pick, and goes on to a shuffled deal.
  if (!deals->empty() && (n < 0 || n >= static_cast<int>(deals->size()))) {
    const int stored = n;
    n = _random->range(0, static_cast<int>(deals->size()));
    eng::log("SOLDeckManager: the stored deal number " + std::to_string(stored) + " is not in the " +
             RuleName(rules) + " library of " + std::to_string(deals->size()) + " deals; deal " + std::to_string(n) +
             " is played instead");
    // Stored so that the next restart repeats the replacement and does not draw yet another deal.
    data.SetIndexDeckCanWin(n);
  }
  _DealFromLibrary(rules, deals->empty() ? -1 : n);
  return true;
}

// A negative n asks for a shuffled deal; any other n must be a valid index into the deals of this
// rule. The board may still refuse the deal text, and then a shuffled deal takes its place. Both
// ways leave _SOLDeck dealt before it is copied.
void SOLDeckManager::_DealFromLibrary(SOLRules rules, int n) {
  SOLDataManager& data = _Data();
  std::optional<std::int32_t> number;
  if (n < 0) {
    _LoadShuffledDeal(rules, "the " + RuleName(rules) + " library holds no deal");
  } else {
    const std::string& deal = (*_Deals(rules))[static_cast<std::size_t>(n)];
    if (_SOLDeck.ResetFromClearString(deal, GetLibrarySolution(rules, deal), DrawTypeOf(rules)))
      number = GetDealNumber(rules, n);
    else
      _LoadShuffledDeal(rules, RuleName(rules) + " library deal " + std::to_string(n) + " is refused by the board");
  }
  // Written in every case, so that a shuffled deal, which has no number, does not keep the number
  // of the game before it.
  data.SetDealNumber(number);
  if (data.GetGameSaveRecord().RulesPlaying != static_cast<std::int32_t>(rules)) data.SetRulesGameSave(rules);
  // The copy has to come first, because the next call records the deck area from the list it
  // fills.
  _CopyBoard();
  data.AddCardDeckToGameSave(_ListCardInDeck);
}

void SOLDeckManager::_LoadShuffledDeal(SOLRules rules, const std::string& reason) {
  eng::log("SOLDeckManager: " + reason + "; a shuffled deal without a known solution is played");
  _SOLDeck.ResetNewGame(DrawTypeOf(rules));
}

// Appends to the columns, so they must have been emptied by NewGameData. The stock is reversed
// because its top card is at the back, while the deck area lists the next card to turn first: a
// stock of 5, 8, K becomes K, 8, 5.
void SOLDeckManager::_CopyBoard() {
  const std::vector<CORE::Card>& stock = _SOLDeck.CardsInStock();
  _ListCardInDeck.assign(stock.rbegin(), stock.rend());
  for (int t = 0; t < kTableauCount; ++t) {
    const std::vector<CORE::Card>& tableau = _SOLDeck.Pile(static_cast<SOLPileName>(t));
    _ListCardPlaying[static_cast<std::size_t>(t)].insert(_ListCardPlaying[static_cast<std::size_t>(t)].end(),
                                                          tableau.begin(), tableau.end());
  }
}

// Advances the rules board only. The caller turns the two piles into list positions with
// GetPileToArea and GetPileToColumn or GetPileToComplete, and moves the cards in the lists itself.
bool SOLDeckManager::DoAction(int step, SOLPileName& a, SOLPileName& b) { return _SOLDeck.DoAction(step, a, b); }

// Builds a separate board from the lists and changes no member, so it can be used to try a line
// without disturbing the replay.
std::optional<SOLDeck> SOLDeckManager::BoardOnScreen(int turned, const std::vector<std::uint8_t>& line) const {
  // A value equal to the list size is valid and means that the whole deck area is talon and the
  // stock is empty.
  if (turned < 0 || turned > static_cast<int>(_ListCardInDeck.size())) return std::nullopt;
  std::array<std::vector<CORE::Card>, kPileCount> piles;
  for (int t = 0; t < kTableauCount; ++t) piles[static_cast<std::size_t>(t)] = _ListCardPlaying[static_cast<std::size_t>(t)];
  for (int f = 0; f < kFoundationCount; ++f)
    piles[static_cast<std::size_t>(SOLPileName::Foundation1) + static_cast<std::size_t>(f)] =
        _ListCardCompleted[static_cast<std::size_t>(f)];
  // Cuts the deck area in two. With cards A, B, C, D, E and turned = 3, the talon gets A, B, C and
  // the stock gets E, D, so that D, the next card to turn, lies at the back as the top of the
  // stock.
  const auto split = _ListCardInDeck.begin() + turned;
  piles[static_cast<std::size_t>(SOLPileName::Talon)].assign(_ListCardInDeck.begin(), split);
  piles[static_cast<std::size_t>(SOLPileName::Stock)].assign(std::make_reverse_iterator(_ListCardInDeck.end()),
                                                             std::make_reverse_iterator(split));
  // Repeats the lookup of _Data, which is not const and cannot be called from here.
  SOLDataManager& data = _data ? *_data : SOLDataManager::Instance();
  SOLDeck board;
  // The lists do not record which cards are face up, so the board asks the saved game for each
  // card through this callback.
  if (!board.ResetFromPiles(piles, [&data](const CORE::Card& card) { return data.GetCardFlip(card); },
                            DrawTypeOf(data.RulesPlaying()), line))
    return std::nullopt;
  return board;
}

bool SOLDeckManager::TakeLineFromHere(int turned, const std::vector<std::uint8_t>& line) {
  std::optional<SOLDeck> board = BoardOnScreen(turned, line);
  // A refusal also discards the previous board, so steps of an older line cannot be replayed
  // against a position they do not fit.
  _SOLDeck = board ? std::move(*board) : SOLDeck();
  if (!board) eng::log("SOLDeckManager: the board on screen and its line are no position to play from");
  return board.has_value();
}

// ---- reading the board

const std::vector<CORE::Card>& SOLDeckManager::GetListCardPlaying(SOLColumnStay column) const {
  // A column that does not exist yields the empty list, so ColumnIsNull reports true for it and
  // GetSizeCardPlaying 0.
  return IsColumn(column) ? _ListCardPlaying[static_cast<std::size_t>(column)] : kNoCards;
}

const std::vector<CORE::Card>& SOLDeckManager::GetListCardComplete(SOLCompletePosition completePosition) const {
  return IsComplete(completePosition) ? _ListCardCompleted[static_cast<std::size_t>(completePosition)] : kNoCards;
}

std::optional<CORE::Card> SOLDeckManager::GetLastCardPlaying(SOLColumnStay column) const {
  const std::vector<CORE::Card>& cards = GetListCardPlaying(column);
  if (cards.empty()) return std::nullopt;
  return cards.back();
}

// Index 0 is the bottom card and size - 1 the top one. The column is checked here as well, so that
// a bad column is logged as such and not as a bad index.
std::optional<CORE::Card> SOLDeckManager::GetCardPlaying(SOLColumnStay column, int index) const {
  if (!IsColumn(column)) {
    eng::log("Vượt quá 7 cột");
    return std::nullopt;
  }
  const std::vector<CORE::Card>& cards = GetListCardPlaying(column);
  if (index < 0 || index >= static_cast<int>(cards.size())) {
    eng::log(std::to_string(cards.size()));
    eng::log("Vượt quá số lượng card trong cột thứ " + std::string(ColumnName(column)) + " index : " +
             std::to_string(index));
    return std::nullopt;
  }
  return cards[static_cast<std::size_t>(index)];
}

std::optional<CORE::Card> SOLDeckManager::GetLastCardComplete(SOLCompletePosition column) const {
  const std::vector<CORE::Card>& cards = GetListCardComplete(column);
  if (cards.empty()) return std::nullopt;
  return cards.back();
}

// The index counts through the talon first and then the stock, in turning order.
std::optional<CORE::Card> SOLDeckManager::GetCardInDeck(int index) const {
  if (index >= 0 && index < GetSizeCardInDeck()) return _ListCardInDeck[static_cast<std::size_t>(index)];
  eng::log("SOLDeckManager: the deck area holds " + std::to_string(_ListCardInDeck.size()) + " cards, not card " +
           std::to_string(index));
  return std::nullopt;
}

// Takes the stock of the rules board, not _ListCardInDeck; the two can differ once cards have been
// moved in the lists. Reversed for the same reason as in _CopyBoard.
std::vector<CORE::Card> SOLDeckManager::GetDeck() const {
  const std::vector<CORE::Card>& stock = _SOLDeck.CardsInStock();
  return {stock.rbegin(), stock.rend()};
}

// ---- moving cards

std::vector<CORE::Card>* SOLDeckManager::_Column(SOLColumnStay column) {
  // A bad column is logged here, which is why _Transfer rejects a null list without a message of
  // its own.
  if (IsColumn(column)) return &_ListCardPlaying[static_cast<std::size_t>(column)];
  eng::log("SOLDeckManager: there is no column " + std::to_string(static_cast<int>(column)));
  return nullptr;
}

std::vector<CORE::Card>* SOLDeckManager::_Complete(SOLCompletePosition position) {
  if (IsComplete(position)) return &_ListCardCompleted[static_cast<std::size_t>(position)];
  eng::log("SOLDeckManager: there is no foundation " + std::to_string(static_cast<int>(position)));
  return nullptr;
}

// Both lists and the card are checked before anything is erased, so a refused move changes nothing
// and callers can skip the saved game. The card must be a copy: a reference into from would be
// shifted by the erase before the insert reads it.
bool SOLDeckManager::_Transfer(std::vector<CORE::Card>* from, std::vector<CORE::Card>* to, const CORE::Card& card,
                               int position) {
  if (!from || !to) return false;
  const auto it = std::find(from->begin(), from->end(), card);
  if (it == from->end()) {
    eng::log("SOLDeckManager: " + card.Name() + " is not where the move starts; nothing is moved");
    return false;
  }
  from->erase(it);
  // Measured after the erase, since both pointers may name the same list, which is then one card
  // shorter.
  const int size = static_cast<int>(to->size());
  // A negative position appends; others are limited to the list. With 3 cards in to, position 1
  // inserts after the first card, while 8 and -1 both put the card at the end.
  const auto at = to->begin() + (position < 0 ? size : std::clamp(position, 0, size));
  to->insert(at, card);
  return true;
}

// Removes every equal card and, unlike _Transfer, stays silent when there is none.
void SOLDeckManager::RemoveCardInPlaying(SOLColumnStay column, const CORE::Card& card) {
  if (std::vector<CORE::Card>* cards = _Column(column)) std::erase(*cards, card);
}

void SOLDeckManager::AddCardInPlaying(SOLColumnStay column, const CORE::Card& card) {
  if (std::vector<CORE::Card>* cards = _Column(column)) cards->push_back(card);
}

void SOLDeckManager::RemoveCardInComplete(SOLCompletePosition position, const CORE::Card& card) {
  if (std::vector<CORE::Card>* cards = _Complete(position)) std::erase(*cards, card);
}

void SOLDeckManager::AddCardInComplete(SOLCompletePosition position, const CORE::Card& card) {
  if (std::vector<CORE::Card>* cards = _Complete(position)) cards->push_back(card);
}

void SOLDeckManager::RemoveCardInDeck(const CORE::Card& card) { std::erase(_ListCardInDeck, card); }

void SOLDeckManager::InsertCardInDeck(int index, const CORE::Card& card) {
  const int size = GetSizeCardInDeck();
  // A negative index inserts at the front and one beyond the end appends.
  _ListCardInDeck.insert(_ListCardInDeck.begin() + std::clamp(index, 0, size), card);
}

// The pattern of all the ChangeCard methods: the list move comes first, and the saved game, which
// knows the card by its Index, follows only if that worked. This keeps the two in step.
void SOLDeckManager::ChangeCardDeckToPlaying(const CORE::Card& card, SOLColumnStay newColumn) {
  if (_Transfer(&_ListCardInDeck, _Column(newColumn), card)) _Data().ChangeAreaGameSave(newColumn, card.Index());
}

void SOLDeckManager::ChangeCardDeckToComplete(const CORE::Card& card, SOLCompletePosition position) {
  if (_Transfer(&_ListCardInDeck, _Complete(position), card)) _Data().ChangeAreaGameSave(position, card.Index());
}

void SOLDeckManager::ChangeCardPlayingToDeck(const CORE::Card& card, SOLColumnStay column, int positionInDeck) {
  // The lower limit of 0 matters because _Transfer reads a negative position as append, whereas
  // here -1 has to mean the front of the deck area.
  if (!_Transfer(_Column(column), &_ListCardInDeck, card, std::max(positionInDeck, 0))) return;
  _Data().RemoveCardGameSave(column, card.Index());
  _Data().InsertCardDeckGameSave(positionInDeck, card.Index());
}

void SOLDeckManager::ChangeCardInPlaying(const CORE::Card& card, SOLColumnStay oldColumn, SOLColumnStay newColumn) {
  if (_Transfer(_Column(oldColumn), _Column(newColumn), card))
    _Data().ChangeAreaGameSave(oldColumn, newColumn, card.Index());
}

void SOLDeckManager::ChangeCardPlayingToComplete(const CORE::Card& card, SOLColumnStay now,
                                                 SOLCompletePosition position) {
  if (_Transfer(_Column(now), _Complete(position), card)) _Data().ChaneAreaGameSave(now, position, card.Index());
}

void SOLDeckManager::ChangeCardCompleteToDeck(const CORE::Card& card, SOLCompletePosition position,
                                              int positionInDeck) {
  // The same front-of-deck rule as in ChangeCardPlayingToDeck, with a foundation as the source.
  if (!_Transfer(_Complete(position), &_ListCardInDeck, card, std::max(positionInDeck, 0))) return;
  _Data().RemoveCardGameSave(position, card.Index());
  _Data().InsertCardDeckGameSave(positionInDeck, card.Index());
}

void SOLDeckManager::ChangeCardCompeteToPlaying(const CORE::Card& card, SOLCompletePosition position,
                                                SOLColumnStay stay) {
  if (_Transfer(_Complete(position), _Column(stay), card)) _Data().ChangeAreaGameSave(position, stay, card.Index());
}

void SOLDeckManager::ChangeCardCompleteToComplete(const CORE::Card& card, SOLCompletePosition begin,
                                                  SOLCompletePosition end) {
  if (_Transfer(_Complete(begin), _Complete(end), card)) _Data().ChangeAreaGameSave(begin, end, card.Index());
}

// ---- pile conversions

SOLArea SOLDeckManager::GetPileToArea(SOLPileName pileName) {
  // Stock and talon share one deck area, so each pile that is neither tableau nor foundation ends
  // up there.
  if (IsTableau(pileName)) return SOLArea::Playing;
  if (IsFoundation(pileName)) return SOLArea::Complete;
  return SOLArea::Deck;
}

// The fallback looks just like a real answer of column One, so check IsColumnStay before calling.
SOLColumnStay SOLDeckManager::GetPileToColumn(SOLPileName pileName) const {
  if (const auto it = _dictPileToColumn.find(pileName); it != _dictPileToColumn.end()) return it->second;
  eng::log("Phải cùng khu vực mới get được");
  return SOLColumnStay::One;
}

// Falls back to Spade in the same way; check IsCompletePosition first.
SOLCompletePosition SOLDeckManager::GetPileToComplete(SOLPileName pileName) const {
  if (const auto it = _dictPileToComplete.find(pileName); it != _dictPileToComplete.end()) return it->second;
  eng::log("Phải cùng khu vực mới get được");
  return SOLCompletePosition::Spade;
}

// ---- diagnostics

void SOLDeckManager::DebugDeck() const {
  // The printed numbers are the indices that GetCardInDeck takes.
  std::string text;
  for (std::size_t i = 0; i < _ListCardInDeck.size(); ++i)
    text += std::to_string(i) + " " + _ListCardInDeck[i].Name() + "\n";
  eng::log(text);
}

void SOLDeckManager::Daebug(const std::vector<CORE::Card>& a) {
  std::string text;
  for (const CORE::Card& card : a) text += card.Name() + " ";
  eng::log(text);
}

}  // namespace VOK::SOLITAIRE
