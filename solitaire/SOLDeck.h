#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Card.h"
#include "core/Rank.h"
#include "solitaire/SOLCardState.h"
#include "solitaire/SOLDrawType.h"
#include "solitaire/SOLPileName.h"

namespace VOK::SOLITAIRE {

// A headless Klondike board: thirteen piles (element 0 the bottom card, the last the top), a face
// state per card, the draw rule, the known solution of the deal and the moves made.
class SOLDeck {
 public:
  SOLDeck();

  // The live pile lists.
  const std::vector<CORE::Card>& CardsInTableau1() const { return Pile(SOLPileName::Tableau1); }
  const std::vector<CORE::Card>& CardsInTableau2() const { return Pile(SOLPileName::Tableau2); }
  const std::vector<CORE::Card>& CardsInTableau3() const { return Pile(SOLPileName::Tableau3); }
  const std::vector<CORE::Card>& CardsInTableau4() const { return Pile(SOLPileName::Tableau4); }
  const std::vector<CORE::Card>& CardsInTableau5() const { return Pile(SOLPileName::Tableau5); }
  const std::vector<CORE::Card>& CardsInTableau6() const { return Pile(SOLPileName::Tableau6); }
  const std::vector<CORE::Card>& CardsInTableau7() const { return Pile(SOLPileName::Tableau7); }
  const std::vector<CORE::Card>& CardsInStock() const { return Pile(SOLPileName::Stock); }
  const std::vector<CORE::Card>& CardsInTalon() const { return Pile(SOLPileName::Talon); }
  const std::vector<CORE::Card>& Pile(SOLPileName pile) const;

  SOLCardState CardState(const CORE::Card& card) const;
  SOLDrawType DrawType() const { return _drawType; }
  const std::vector<CORE::Card>& InitCards() const { return _initCardsList; }
  const std::vector<SOLPilePair>& KnownActions() const { return _listKnownAction; }
  // All 52 cards lie on the foundations.
  bool IsWon() const;

  // The Up cards of a pile, bottom to top, as a new list.
  std::vector<CORE::Card> getOpenCards(SOLPileName pileName) const;

  void _Reset();
  bool ResetNewGame(SOLDrawType drawType);
  // Reads a deal ("3,0,51,...") and a solution of action indices; false when either is refused,
  // which leaves the piles empty.
  bool ResetFromClearString(const std::string& strDeck, const std::string& strAction, SOLDrawType drawType);
  void _GenCardForPile(const std::vector<CORE::Card>& cards);
  // Any board: every pile bottom first (the stock's top is the next card turned), which cards lie
  // face up in the tableau (foundations are face up, the talon's states follow from its order),
  // and the steps to replay from it. False, with the piles left empty, when a card is missing,
  // repeated or not a card, or a step is no action of the table.
  bool ResetFromPiles(const std::array<std::vector<CORE::Card>, kPileCount>& piles,
                      const std::function<bool(const CORE::Card&)>& faceUp, SOLDrawType drawType,
                      const std::vector<std::uint8_t>& actions);

  // The cards the move would carry, empty when it is not allowed. Stock moves list the cards
  // in the order they land on the talon (or, recycling, on the stock).
  std::vector<CORE::Card> CanMove(SOLPileName from, SOLPileName to) const;
  // How many cards the move would carry, 0 when it is not allowed. Allocation-free.
  int CanMoveCount(SOLPileName from, SOLPileName to) const;
  // CanMoveCount of an action index is non-zero; false for an index outside the table.
  bool CanMoveAction(int actionIndex) const;
  bool Move(SOLPileName from, SOLPileName to);
  bool MoveAction(int actionIndex);

  // Performs known step `step`; from and to name the piles moved between, both Stock on failure.
  bool DoAction(int step, SOLPileName& from, SOLPileName& to);
  int KnownActionsStepCount() const { return static_cast<int>(_listKnownAction.size()); }

  static constexpr std::array<SOLPileName, kTableauCount> _ListTableaus = {
      SOLPileName::Tableau1, SOLPileName::Tableau2, SOLPileName::Tableau3, SOLPileName::Tableau4,
      SOLPileName::Tableau5, SOLPileName::Tableau6, SOLPileName::Tableau7};
  static constexpr std::array<SOLPileName, kFoundationCount> _ListFoundations = {
      SOLPileName::Foundation1, SOLPileName::Foundation2, SOLPileName::Foundation3, SOLPileName::Foundation4};

 private:
  std::vector<CORE::Card>& _Pile(SOLPileName pile) { return _dicPileName[static_cast<int>(pile)]; }
  SOLCardState& _State(const CORE::Card& card) { return _dicCardState[static_cast<std::size_t>(card.Index())]; }
  bool _IsUp(const CORE::Card& card) const {
    return _dicCardState[static_cast<std::size_t>(card.Index())] == SOLCardState::Up;
  }
  // Position of the lowest card of the Up run at the top of a pile.
  int _OpenStart(const std::vector<CORE::Card>& cards) const;
  bool _FitsFoundation(SOLPileName foundation, const CORE::Card& card) const;
  bool _FitsTableau(SOLPileName tableau, const CORE::Card& card) const;

  int _CanMoveFromTableauTo(SOLPileName from, SOLPileName to) const;
  int _CanMoveFromFoundationTo(SOLPileName from, SOLPileName to) const;
  int _CanMoveFromStockTo(SOLPileName from, SOLPileName to) const;
  int _CanMoveFromTalonTo(SOLPileName from, SOLPileName to) const;

  void _MoveFromTableauTo(SOLPileName from, SOLPileName to, int count);
  void _MoveFromFoundationTo(SOLPileName from, SOLPileName to);
  void _MoveFromStockTo(int count);
  void _MoveFromTalonTo(SOLPileName to);
  void _MoveTail(SOLPileName from, SOLPileName to, int count);
  // Talon states after its size changed from oldSize: top Up, the two below Seen, the rest Down.
  void _RestateTalon(std::size_t oldSize);

  bool _ReadDeal(const std::string& strDeck);
  bool _ReadKnownActions(const std::string& strAction);

  // The rank that goes on a foundation after each rank; -1 after the king.
  static constexpr std::array<std::int8_t, CORE::kRankCount> _dicRankFoundations = {
      1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1, 12, 0};

  std::vector<CORE::Card> _initCardsList;
  std::vector<SOLPilePair> _listKnownAction;
  std::vector<SOLPilePair> _listAction;
  SOLDrawType _drawType = SOLDrawType::Draw1;
  std::array<SOLCardState, 52> _dicCardState{};
  std::array<std::vector<CORE::Card>, kPileCount> _dicPileName;
};

}  // namespace VOK::SOLITAIRE
