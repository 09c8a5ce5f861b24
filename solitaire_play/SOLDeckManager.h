#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Card.h"
#include "core/Deck.h"
#include "engine/ports/Random.h"
#include "solitaire/DealLibrary.h"
#include "solitaire/LibraryIndex.h"
#include "solitaire/SOLDeck.h"
#include "solitaire/SOLPileName.h"
#include "solitaire_play/SOLArea.h"
#include "solitaire_play/SOLColumnStay.h"
#include "solitaire_play/SOLCompletePosition.h"
#include "solitaire_play/SOLRules.h"

namespace VOK::SOLITAIRE {

class SOLDataManager;
class SOLInstanceScope;

// The Klondike board as the play screen sees it: the deck area (stock and talon in turning order),
// seven columns and four foundations as lists of cards, kept in step with the saved game. Holds
// the deal library, picks and restarts library deals, and keeps the rules board of the current
// deal through which its known solution is replayed.
class SOLDeckManager {
 public:
  // The manager of the process; while a SOLInstanceScope lives, that scope's manager.
  static SOLDeckManager& Instance();

  SOLDeckManager();
  SOLDeckManager(const SOLDeckManager&) = delete;
  SOLDeckManager& operator=(const SOLDeckManager&) = delete;

  // The source of the deal numbers (a generator seeded from the clock until replaced).
  void SetRandom(std::unique_ptr<eng::Random> random) { _random = std::move(random); }

  // Life cycle and games.
  void Initialize();
  std::optional<std::vector<std::uint8_t>> _GetData(const std::string& folder, const std::string& filename,
                                                    const std::string& ext) const;
  void NewGameData();
  bool StartGame();
  // Whether the last StartGame resumed the saved game (rather than dealing afresh).
  bool Resumed() const { return _resumed; }
  bool _NewGame();
  void _GameSave();
  bool ResetSolitaireDeck();
  // Before a resume: a saved game that play cannot reach (see SOLResumeCheck) is logged and
  // cleared, so StartGame deals anew; a face-down top card is turned up.
  void CheckSavedPosition();
  int GetStep() const { return _SOLDeck.KnownActionsStepCount(); }
  // False (both piles the stock) when the rules board refuses the step.
  bool DoAction(int step, SOLPileName& a, SOLPileName& b);

  // The rules board takes the position on screen (the first `turned` cards of the deck area are
  // the talon), with `line` (action indices) as its known steps, so that the solution replay plays
  // the line from here. False (logged, the rules board then empty) when the board refuses it.
  bool TakeLineFromHere(int turned, const std::vector<std::uint8_t>& line);
  // The rules board of the position on screen with `line` as its known steps; none when the
  // lists hold no board or the line a step that is no action.
  std::optional<SOLDeck> BoardOnScreen(int turned, const std::vector<std::uint8_t>& line = {}) const;

  // The library deals of a rule, in library order, and the solution of a deal ("" when unknown).
  const std::vector<std::string>& GetLibraryDeals(SOLRules rules) const;
  std::string GetLibrarySolution(SOLRules rules, const std::string& deal) const;
  const SOLDeck& GetSOLDeck() const { return _SOLDeck; }

  // Deal numbers (SOLDeckManagerDeals.cpp). The number of library deal index of a rule; none when
  // the library cannot name it.
  std::optional<std::int32_t> GetDealNumber(SOLRules rules, int index) const;
  // The library deal a number names; none for a number of no Klondike library deal.
  struct LibraryDeal {
    SOLRules rules;
    int index;
  };
  std::optional<LibraryDeal> FindDeal(std::int32_t number) const;
  // The number of the deal in play; none for a shuffled deal.
  std::optional<std::int32_t> GetCurrentDealNumber();
  // The next new game deals library deal index of the rule in play instead of a random one.
  void SetNextDeal(int index) { _nextDeal = index; }

  // Reading the board. A card that is not there is none (logged where a caller asked for it).
  std::optional<CORE::Card> GetLastCardPlaying(SOLColumnStay column) const;
  std::optional<CORE::Card> GetCardPlaying(SOLColumnStay column, int index) const;
  std::optional<CORE::Card> GetLastCardComplete(SOLCompletePosition column) const;
  const std::vector<CORE::Card>& GetListCardComplete(SOLCompletePosition completePosition) const;
  const std::vector<CORE::Card>& GetListCardPlaying(SOLColumnStay column) const;
  int GetSizeCardInDeck() const { return static_cast<int>(_ListCardInDeck.size()); }
  int GetSizeCardPlaying(SOLColumnStay column) const { return static_cast<int>(GetListCardPlaying(column).size()); }
  int GetSizeCardComplete(SOLCompletePosition position) const {
    return static_cast<int>(GetListCardComplete(position).size());
  }
  std::optional<CORE::Card> GetCardInDeck(int index) const;
  std::vector<CORE::Card> GetListCardInDeck() const { return _ListCardInDeck; }
  bool ColumnIsNull(SOLColumnStay column) const { return GetListCardPlaying(column).empty(); }
  bool ColumnIsNull(SOLCompletePosition position) const { return GetListCardComplete(position).empty(); }
  bool DeckIsNull() const { return _ListCardInDeck.empty(); }
  const std::vector<CORE::Card>& GetTalon() const { return _SOLDeck.CardsInTalon(); }
  int GetSizeTalon() const { return static_cast<int>(GetTalon().size()); }
  std::vector<CORE::Card> GetDeck() const;

  // Moving single cards in the lists only.
  void RemoveCardInPlaying(SOLColumnStay column, const CORE::Card& card);
  void AddCardInPlaying(SOLColumnStay column, const CORE::Card& card);
  void RemoveCardInComplete(SOLCompletePosition position, const CORE::Card& card);
  void AddCardInComplete(SOLCompletePosition position, const CORE::Card& card);
  void RemoveCardInDeck(const CORE::Card& card);
  void InsertCardInDeck(int index, const CORE::Card& card);

  // Moving single cards in the lists and the saved game together. A card that is not where the
  // move starts is logged and nothing changes.
  void ChangeCardDeckToPlaying(const CORE::Card& card, SOLColumnStay newColumn);
  void ChangeCardDeckToComplete(const CORE::Card& card, SOLCompletePosition position);
  void ChangeCardPlayingToDeck(const CORE::Card& card, SOLColumnStay column, int positionInDeck);
  void ChangeCardInPlaying(const CORE::Card& card, SOLColumnStay oldColumn, SOLColumnStay newColumn);
  void ChangeCardPlayingToComplete(const CORE::Card& card, SOLColumnStay now, SOLCompletePosition position);
  void ChangeCardCompleteToDeck(const CORE::Card& card, SOLCompletePosition position, int positionInDeck);
  void ChangeCardCompeteToPlaying(const CORE::Card& card, SOLCompletePosition position, SOLColumnStay stay);
  void ChangeCardCompleteToComplete(const CORE::Card& card, SOLCompletePosition begin, SOLCompletePosition end);

  // Pile conversions for the solution replay.
  static SOLArea GetPileToArea(SOLPileName pileName);
  SOLColumnStay GetPileToColumn(SOLPileName pileName) const;
  SOLCompletePosition GetPileToComplete(SOLPileName pileName) const;
  static bool IsColumnStay(SOLPileName pileName) { return IsTableau(pileName); }
  static bool IsCompletePosition(SOLPileName pileName) { return IsFoundation(pileName); }

  // Diagnostics.
  void DebugDeck() const;
  static void Daebug(const std::vector<CORE::Card>& a);

 private:
  friend class SOLDataManager;
  friend class SOLInstanceScope;
  static SOLDeckManager*& _Scoped();

  void _Initialize();
  void _Bind(SOLDataManager* data) { _data = data; }
  void _Unbind(SOLDataManager* data) {
    if (_data == data) _data = nullptr;
  }
  SOLDataManager& _Data();

  // A new board with the piles emptied; a stale record left by an interrupted deal is cleared.
  // The library deals of the rule in play; nullptr, logged, for an unknown rule.
  const std::vector<std::string>* _StartFreshDeal();
  // Loads library deal n of the rule (a shuffled deal when the library cannot give it) into the
  // board and copies the board into the lists; the deck area is recorded in the saved game.
  void _DealFromLibrary(SOLRules rules, int n);
  void _LoadShuffledDeal(SOLRules rules, const std::string& reason);
  void _CopyBoard();
  std::vector<std::string>* _Deals(SOLRules rules);
  std::unordered_map<std::string, std::string>* _Solutions(SOLRules rules);
  void _LoadRuleSet(SOLRules rules);
  const LibraryIndex& _Places(SOLRules rules) const { return rules == SOLRules::OneCard ? _placesD1 : _placesD3; }
  // The deal number of a new or restarted deal: library deal n when the board took it, else none.
  int _TakeNextDeal(int count);

  std::vector<CORE::Card>* _Column(SOLColumnStay column);
  std::vector<CORE::Card>* _Complete(SOLCompletePosition position);
  // Removes card from from and puts it into to (at position, or appended for -1); false, logged,
  // when from does not hold it.
  static bool _Transfer(std::vector<CORE::Card>* from, std::vector<CORE::Card>* to, const CORE::Card& card,
                        int position = -1);

  CORE::Deck deck;
  SOLDeck _SOLDeck;
  std::vector<CORE::Card> _ListCardInDeck;
  std::vector<std::vector<CORE::Card>> _ListCardPlaying;
  std::vector<std::vector<CORE::Card>> _ListCardCompleted;
  DealLibrary::KeyMap _dictKeyToPathD1;
  DealLibrary::KeyMap _dictKeyToPathD3;
  std::vector<std::string> _strDeckD1;
  std::unordered_map<std::string, std::string> _dictDeckD1ToActionD1;
  std::vector<std::string> _strDeckD3;
  std::unordered_map<std::string, std::string> _dictDeckD3ToActionD3;
  LibraryIndex _placesD1, _placesD3;
  std::optional<int> _nextDeal;
  std::map<SOLPileName, SOLColumnStay> _dictPileToColumn;
  std::map<SOLPileName, SOLCompletePosition> _dictPileToComplete;

  std::unique_ptr<eng::Random> _random;
  SOLDataManager* _data = nullptr;
  bool _resumed = false;
};

}  // namespace VOK::SOLITAIRE
