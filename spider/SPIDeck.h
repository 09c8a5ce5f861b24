#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "spider/SPICard.h"
#include "spider/SPICardState.h"
#include "spider/SPIPileName.h"
#include "spider/SPIType.h"
#include "spider/SPIUtils.h"

namespace VOK::SPIDER {

// A headless Spider board: ten tableaus, eight foundations and a stock, a state per card, the
// known solution of a library deal, and the moves between piles. Copyable, so a search can
// branch from any position.
class SPIDeck {
 public:
  using CardList = std::vector<SPICard>;
  static constexpr int kDealSize = 104;
  static constexpr int kRowSize = 10;
  static constexpr int kFoundationRunSize = 13;

  // Empty piles, then Reset(type).
  explicit SPIDeck(SPIType type);

  // Sets the suit count and rebuilds the card supply of that suit count, shuffled.
  void Reset(SPIType type);
  void Shuffle();
  // The first count cards of the supply, removed from it; empty when fewer are left.
  CardList GetCards(int count);
  CardList& AvaliableCards() { return _cards; }

  // Empties every pile, the states, the known solution, the deal, the supply and the one-card steps.
  void _Reset();
  // Lays out a freshly shuffled deal of the suit count.
  bool ResetNewGame(SPIType drawType);
  // Reads a library deal, its solution and its one-card steps, then lays the deal out.
  // False, with a log line, when a string is refused.
  bool ResetFromClearString(std::string_view strDeck, std::string_view strAction,
                            std::string_view strExt, SPIType drawType);
  // Any board of the suit count: every pile bottom first (the stock's last card is dealt first, to
  // Tableau1), which tableau cards lie face up (foundation cards are done, stock cards face down),
  // and the steps to play from it with their one-card steps. False, with the piles left empty,
  // when a card is no card of the suit count's supply or is repeated, the board does not hold all
  // 104, or a step is no action of the table.
  bool ResetFromPiles(const std::array<CardList, kSPIPileCount>& piles, const std::function<bool(SPICard)>& faceUp,
                      SPIType type, const std::vector<std::uint8_t>& actions, const std::vector<int>& oneCardSteps);
  // Six cards to each of Tableau1..4, five to each other tableau, the rest to the stock.
  void _GenCardForPile(std::span<const SPICard> list);

  // The cards the move would carry, as a view into the source pile that stays valid until the
  // board next changes; empty when the move is refused. Allocates nothing.
  std::span<const SPICard> CanMove(SPIPileName from, SPIPileName to) const;
  // Performs the move; moveOneCard makes a move into an empty tableau carry only the top card.
  bool Move(SPIPileName from, SPIPileName to, bool moveOneCard = false);

  // Performs known solution step step (0-based); outputs (Stock, Stock) when it fails.
  bool DoAction(int step, SPIPileName& from, SPIPileName& to);
  int KnownActionsStepCount() const { return static_cast<int>(_listKnownAction.size()); }
  bool IsGetOneCardAtStep(int step) const { return _dicMoveOneBaseOnActionsNum.contains(step); }
  // All eight foundations hold a finished run.
  bool IsWon() const;

  // The Up cards of a pile (its movable run, always at its top), and its face-up cards,
  // bottom first.
  std::span<const SPICard> getOpenCards(SPIPileName pileName) const;
  std::span<const SPICard> getOpenAndSeenCards(SPIPileName pileName) const;
  bool IsEachTableausNotEmpty() const;
  bool _IsPileEmpty(SPIPileName pile) const { return Pile(pile).empty(); }

  const CardList& Pile(SPIPileName pile) const { return _dicPileName[Number(pile)]; }
  SPICardState CardState(SPICard card) const { return _dicCardState[card.Index()]; }
  SPIType DrawType() const { return _drawType; }
  const CardList& InitCards() const { return _initCardsList; }
  const std::vector<SPIAction>& KnownActions() const { return _listKnownAction; }

  const CardList& CardsInTableau1() const { return Pile(SPIPileName::Tableau1); }
  const CardList& CardsInTableau2() const { return Pile(SPIPileName::Tableau2); }
  const CardList& CardsInTableau3() const { return Pile(SPIPileName::Tableau3); }
  const CardList& CardsInTableau4() const { return Pile(SPIPileName::Tableau4); }
  const CardList& CardsInTableau5() const { return Pile(SPIPileName::Tableau5); }
  const CardList& CardsInTableau6() const { return Pile(SPIPileName::Tableau6); }
  const CardList& CardsInTableau7() const { return Pile(SPIPileName::Tableau7); }
  const CardList& CardsInTableau8() const { return Pile(SPIPileName::Tableau8); }
  const CardList& CardsInTableau9() const { return Pile(SPIPileName::Tableau9); }
  const CardList& CardsInTableau10() const { return Pile(SPIPileName::Tableau10); }
  const CardList& CardsInStock() const { return Pile(SPIPileName::Stock); }

 private:
  static int Number(SPIPileName pile);
  // The cards of a suit count, each index once, shuffled.
  static CardList _Supply(SPIType type);
  CardList& MutablePile(SPIPileName pile) { return _dicPileName[Number(pile)]; }
  void SetState(SPICard card, SPICardState state) { _dicCardState[card.Index()] = state; }

  std::span<const SPICard> _CanMoveFromTableauTo(SPIPileName from, SPIPileName to) const;
  std::span<const SPICard> _CanMoveFromStockTo(SPIPileName from, SPIPileName to) const;
  bool _MoveFromTableauTo(SPIPileName from, SPIPileName to, bool moveOneCard);
  bool _MoveFromStockTo(SPIPileName from, SPIPileName to);
  // Face-up cards: Up ones become Seen, then the last same-suit descending run becomes Up.
  void _Remark(SPIPileName pile);
  bool _ReadDeal(std::string_view strDeck);
  bool _ReadSolution(std::string_view strAction, std::string_view strExt);

  CardList _initCardsList;
  std::vector<SPIAction> _listKnownAction;
  std::set<int> _dicMoveOneBaseOnActionsNum;
  SPIType _drawType = SPIType::SPIOneSuit;
  std::array<SPICardState, SPICard::kIndexCount> _dicCardState{};
  std::array<CardList, kSPIPileCount> _dicPileName;
  // The number of Up cards at the top of each pile, kept with the states for the move checks.
  std::array<std::uint8_t, kSPIPileCount> _openCount{};
  CardList _cards;
};

}  // namespace VOK::SPIDER
