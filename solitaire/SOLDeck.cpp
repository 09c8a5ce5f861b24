/*
 * Plays Klondike without a display: a reset fills the thirteen piles, and moves then shift cards
 * between them. CanMoveCount is the shared rule check; CanMove lists the cards it allows, while
 * Move carries them, renews the face states and records the pair of piles. DoAction replays a
 * known step through the same Move, so a stored solution gets no exemption from the rules.
 * SOLLogic has to be initialised first, or no card is accepted on a face-up tableau card.
 */
#include "solitaire/SOLDeck.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <limits>

#include "core/CardMasks.h"
#include "core/Deck.h"
#include "solitaire/SOLLogic.h"
#include "solitaire/SOLUtils.h"

namespace VOK::SOLITAIRE {

using CORE::Card;
using CORE::Rank;

SOLDeck::SOLDeck() {
  // Room for a whole deck in every pile, so moves never reallocate.
  for (auto& pile : _dicPileName) pile.reserve(CORE::kDeckSize);
}

const std::vector<Card>& SOLDeck::Pile(SOLPileName pile) const {
  assert(IsPile(pile));
  return _dicPileName[static_cast<int>(pile)];
}

// States are keyed by card index and not by pile, so a card keeps its state when it changes piles
// unless a move sets it anew.
SOLCardState SOLDeck::CardState(const Card& card) const {
  assert(Card::ValidIndex(card.Index()));
  return _dicCardState[static_cast<std::size_t>(card.Index())];
}

// Only sizes are compared: four foundations of 13 cards make 52, so no card can be left elsewhere.
bool SOLDeck::IsWon() const {
  return std::all_of(_ListFoundations.begin(), _ListFoundations.end(),
                     [this](SOLPileName f) { return Pile(f).size() == CORE::kRankCount; });
}

std::vector<Card> SOLDeck::getOpenCards(SOLPileName pileName) const {
  std::vector<Card> open;
  for (const Card& card : Pile(pileName))
    if (CardState(card) == SOLCardState::Up) open.push_back(card);
  return open;
}

// The draw rule is not touched here; each reset sets it separately.
void SOLDeck::_Reset() {
  for (auto& pile : _dicPileName) pile.clear();
  _dicCardState.fill(SOLCardState::Down);
  _listAction.clear();
  _listKnownAction.clear();
  _initCardsList.clear();
}

bool SOLDeck::ResetNewGame(SOLDrawType drawType) {
  _drawType = drawType;
  _Reset();
  CORE::Deck deck;
  _initCardsList = deck.AvaliableCards();
  _GenCardForPile(_initCardsList);
  return true;
}

bool SOLDeck::ResetFromClearString(const std::string& strDeck, const std::string& strAction, SOLDrawType drawType) {
  _drawType = drawType;
  _Reset();
  // Both strings are read before any card is dealt, so a refusal of either leaves the piles empty.
  if (!_ReadDeal(strDeck)) {
    _initCardsList.clear();
    return false;
  }
  // An empty action string is accepted and means that the deal has no known steps.
  if (!strAction.empty() && !_ReadKnownActions(strAction)) {
    _listKnownAction.clear();
    return false;
  }
  _GenCardForPile(_initCardsList);
  return true;
}

bool SOLDeck::ResetFromPiles(const std::array<std::vector<Card>, kPileCount>& piles,
                             const std::function<bool(const Card&)>& faceUp, SOLDrawType drawType,
                             const std::vector<std::uint8_t>& actions) {
  _drawType = drawType;
  _Reset();
  std::uint64_t seen = 0;
  for (const auto& pile : piles)
    for (const Card& card : pile) {
      // The index is checked first, so that a mask is only taken from a real card.
      if (!Card::ValidIndex(card.Index()) || (seen & card.Mask()) != 0) return false;
      seen |= card.Mask();
    }
  // Repeats are already ruled out, so 52 set bits mean that every card is present once.
  if (std::popcount(seen) != CORE::kDeckSize) return false;
  // The steps are checked before the piles are filled, which keeps the board empty on refusal.
  for (const std::uint8_t action : actions)
    if (action >= SOLUtils::kActionCount) return false;
  for (int p = 0; p < kPileCount; ++p) {
    const auto name = static_cast<SOLPileName>(p);
    _Pile(name) = piles[static_cast<std::size_t>(p)];
    for (const Card& card : _Pile(name))
      _State(card) = IsFoundation(name) || (IsTableau(name) && faceUp(card)) ? SOLCardState::Up : SOLCardState::Down;
  }
  // All talon cards were just set Down, so an old size of 0 is enough: there are no earlier Up or
  // Seen states to undo.
  _RestateTalon(0);
  for (const std::uint8_t action : actions) _listKnownAction.push_back(SOLUtils::GetAction(action));
  return true;
}

// A repeated card is refused too: the board keys card states by index, so it cannot hold two.
bool SOLDeck::_ReadDeal(const std::string& strDeck) {
  std::uint64_t seen = 0;
  for (std::string_view part : SOLUtils::SplitComma(strDeck, CORE::kDeckSize)) {
    const std::optional<int> index = SOLUtils::ParseInt(part);
    // The index must be valid before a Card is made from it, since the card's mask and state slot
    // depend on it.
    if (!index || !Card::ValidIndex(*index)) return false;
    const Card card(*index);
    if ((seen & card.Mask()) != 0) return false;
    seen |= card.Mask();
    _initCardsList.push_back(card);
  }
  return true;
}

bool SOLDeck::_ReadKnownActions(const std::string& strAction) {
  for (std::string_view part : SOLUtils::SplitComma(strAction, std::numeric_limits<int>::max())) {
    const std::optional<int> action = SOLUtils::ParseInt(part);
    // The range is checked before the table lookup. Steps accepted before a bad one stay in the
    // list until the caller clears it.
    if (!action || *action < 0 || *action >= SOLUtils::kActionCount) return false;
    _listKnownAction.push_back(SOLUtils::GetAction(*action));
  }
  return true;
}

// Tableau t takes the next t + 1 cards, only the last face up; whatever is left goes to the stock.
void SOLDeck::_GenCardForPile(const std::vector<Card>& cards) {
  std::size_t p = 0;
  for (int t = 0; t < kTableauCount && p < cards.size(); ++t) {
    for (int k = 0; k <= t && p < cards.size(); ++k, ++p) {
      assert(Card::ValidIndex(cards[p].Index()));
      _Pile(_ListTableaus[t]).push_back(cards[p]);
      _State(cards[p]) = k == t ? SOLCardState::Up : SOLCardState::Down;
    }
  }
  // A deal cut short ends with a face-up top card on its last tableau.
  for (int t = kTableauCount - 1; t >= 0; --t) {
    const auto& tableau = Pile(_ListTableaus[t]);
    if (tableau.empty()) continue;
    // Five cards fill tableaus 1 and 2 and put two on tableau 3, whose third, face-up card never
    // comes; its second card is turned up here. After a full deal this changes nothing.
    _State(tableau.back()) = SOLCardState::Up;
    break;
  }
  // A full deal puts 1 + 2 + ... + 7 = 28 cards on the tableaus and leaves 24 here. The last card
  // of the deal becomes the stock's top and is turned first.
  for (; p < cards.size(); ++p) {
    assert(Card::ValidIndex(cards[p].Index()));
    _Pile(SOLPileName::Stock).push_back(cards[p]);
    _State(cards[p]) = SOLCardState::Down;
  }
}

// Gives the pile's size when the top card is not Up, and 0 when the whole pile is Up.
int SOLDeck::_OpenStart(const std::vector<Card>& cards) const {
  std::size_t i = cards.size();
  while (i > 0 && _dicCardState[static_cast<std::size_t>(cards[i - 1].Index())] == SOLCardState::Up) --i;
  return static_cast<int>(i);
}

// Foundations always hold an ace-up run of one suit, so only the top card needs looking at.
bool SOLDeck::_FitsFoundation(SOLPileName foundation, const Card& card) const {
  const auto& cards = Pile(foundation);
  if (cards.empty()) return card.RankIndex() == Rank::_Ace;
  const Card& top = cards.back();
  // The table is indexed by the top card's rank and runs 11, 12, 0, 1 and so on up to 10, which is
  // the king. Its -1 matches no rank, so nothing goes on a king.
  return top.SuitIndex() == card.SuitIndex() &&
         _dicRankFoundations[static_cast<std::size_t>(top.RankIndex())] == static_cast<int>(card.RankIndex());
}

// Tableau Up runs are always valid alternating runs, so the new card only has to follow the top.
bool SOLDeck::_FitsTableau(SOLPileName tableau, const Card& card) const {
  const auto& cards = Pile(tableau);
  if (cards.empty()) return card.RankIndex() == Rank::_King;
  const Card& top = cards.back();
  if (!_IsUp(top)) return true;  // a lone card is a run
  return SOLLogic::Instance().IsInitialized() && SOLLogic::FollowsRedAndBlack(top, card);
}

int SOLDeck::CanMoveCount(SOLPileName from, SOLPileName to) const {
  assert(IsPile(from) && IsPile(to));
  if (IsTableau(from)) return _CanMoveFromTableauTo(from, to);
  if (IsFoundation(from)) return _CanMoveFromFoundationTo(from, to);
  if (from == SOLPileName::Stock) return _CanMoveFromStockTo(from, to);
  if (from == SOLPileName::Talon) return _CanMoveFromTalonTo(from, to);
  return 0;
}

bool SOLDeck::CanMoveAction(int actionIndex) const {
  const auto [from, to] = SOLUtils::GetAction(actionIndex);
  return CanMoveCount(from, to) > 0;
}

// The source's Up run always goes down by one rank per card, so the one card that can lead the
// move sits at a known distance below the top: no scan of the run is needed.
int SOLDeck::_CanMoveFromTableauTo(SOLPileName from, SOLPileName to) const {
  const auto& source = Pile(from);
  // Refusing a move onto the same pile also keeps _MoveTail from inserting a vector's own elements
  // into itself.
  if (from == to || source.empty() || !_IsUp(source.back())) return 0;
  if (IsFoundation(to)) return _FitsFoundation(to, source.back()) ? 1 : 0;
  if (!IsTableau(to)) return 0;
  const auto& target = Pile(to);
  const int top = static_cast<int>(source.size()) - 1;
  // The position counts ranks down from the king, which has 0, so it is also the distance from the
  // top card to the king of the same run.
  const int topPosition = SOLLogic::DecreasingPosition(source.back().RankIndex());
  if (target.empty()) {
    // With a jack on top the position is 2, so the king must lie two cards lower and three cards
    // move. A negative result means the pile is too short to hold that king.
    const int king = top - topPosition;
    const bool leadsRun = king >= 0 && _IsUp(source[king]) && (king == 0 || !_IsUp(source[king - 1]));
    return leadsRun && source[king].RankIndex() == Rank::_King ? top - king + 1 : 0;
  }
  if (!_IsUp(target.back())) return top - _OpenStart(source) + 1;  // a lone card is a run
  // With a 5 on top (position 8) and a 9 on the target (position 4), the lead lies 8 - 4 - 1 = 3
  // cards below the top. That is the 8, and four cards move.
  const int lead = top - (topPosition - SOLLogic::DecreasingPosition(target.back().RankIndex()) - 1);
  // A lead above the top means the target's rank is not higher than the source's top card. A lead
  // that is not Up lies below the run and cannot be moved.
  if (lead < 0 || lead > top || !_IsUp(source[lead])) return 0;
  return _FitsTableau(to, source[lead]) ? top - lead + 1 : 0;
}

int SOLDeck::_CanMoveFromFoundationTo(SOLPileName from, SOLPileName to) const {
  const auto& source = Pile(from);
  if (!IsTableau(to) || source.empty()) return 0;
  return _FitsTableau(to, source.back()) ? 1 : 0;
}

int SOLDeck::_CanMoveFromStockTo(SOLPileName, SOLPileName to) const {
  if (to != SOLPileName::Talon) return 0;
  const int stock = static_cast<int>(CardsInStock().size());
  // An empty stock means recycling, which carries the whole talon; if that is empty too, the count
  // of 0 refuses the move.
  if (stock == 0) return static_cast<int>(CardsInTalon().size());
  // Draw three takes what is left when fewer than three cards remain, so a stock of 2 gives 2.
  return _drawType == SOLDrawType::Draw1 ? 1 : std::min(stock, 3);
}

int SOLDeck::_CanMoveFromTalonTo(SOLPileName, SOLPileName to) const {
  const auto& talon = CardsInTalon();
  if (talon.empty()) return 0;
  // A non-empty foundation is checked by the one-suit run test, which needs the rules initialised.
  if (IsFoundation(to))
    return _FitsFoundation(to, talon.back()) && (Pile(to).empty() || SOLLogic::Instance().IsInitialized()) ? 1 : 0;
  if (IsTableau(to)) return _FitsTableau(to, talon.back()) ? 1 : 0;
  return 0;
}

std::vector<Card> SOLDeck::CanMove(SOLPileName from, SOLPileName to) const {
  const int count = CanMoveCount(from, to);
  std::vector<Card> cards;
  if (count == 0) return cards;
  if (from != SOLPileName::Stock) {
    const auto& source = Pile(from);
    // The cards are listed bottom first, in the order _MoveTail appends them to the target.
    cards.assign(source.end() - count, source.end());
  } else if (!CardsInStock().empty()) {
    // Reverse iteration starts at the stock's top, which is the first card to land on the talon.
    cards.assign(CardsInStock().rbegin(), CardsInStock().rbegin() + count);
  } else {
    cards.assign(CardsInTalon().rbegin(), CardsInTalon().rend());
  }
  return cards;
}

bool SOLDeck::Move(SOLPileName from, SOLPileName to) {
  // The count is worked out before anything changes, so a refused move leaves the board and the
  // move list as they were.
  const int count = CanMoveCount(from, to);
  if (count == 0) return false;
  if (IsTableau(from)) {
    _MoveFromTableauTo(from, to, count);
  } else if (IsFoundation(from)) {
    _MoveFromFoundationTo(from, to);
  } else if (from == SOLPileName::Stock) {
    _MoveFromStockTo(count);
  } else {
    _MoveFromTalonTo(to);
  }
  _listAction.emplace_back(from, to);
  return true;
}

bool SOLDeck::MoveAction(int actionIndex) {
  const auto [from, to] = SOLUtils::GetAction(actionIndex);
  return Move(from, to);
}

void SOLDeck::_MoveTail(SOLPileName from, SOLPileName to, int count) {
  auto& source = _Pile(from);
  auto& target = _Pile(to);
  target.insert(target.end(), source.end() - count, source.end());
  // The source shrinks only after its tail has been copied to the target.
  source.resize(source.size() - static_cast<std::size_t>(count));
}

void SOLDeck::_MoveFromTableauTo(SOLPileName from, SOLPileName to, int count) {
  _MoveTail(from, to, count);
  const auto& source = Pile(from);
  // The newly exposed card is turned up; if it was already Up, nothing changes.
  if (!source.empty()) _State(source.back()) = SOLCardState::Up;
}

void SOLDeck::_MoveFromFoundationTo(SOLPileName from, SOLPileName to) { _MoveTail(from, to, 1); }

void SOLDeck::_MoveFromStockTo(int count) {
  auto& stock = _Pile(SOLPileName::Stock);
  auto& talon = _Pile(SOLPileName::Talon);
  if (stock.empty()) {
    // Recycle: the talon goes back face down, so the first card turned is on top again.
    stock.assign(talon.rbegin(), talon.rend());
    talon.clear();
    // The talon's top cards were Up or Seen, so every recycled card is set Down again.
    for (const Card& card : stock) _State(card) = SOLCardState::Down;
    return;
  }
  // The old size is taken before the loop, because _RestateTalon uses it to find the cards that
  // were Up or Seen until now.
  const std::size_t oldSize = talon.size();
  for (int k = 0; k < count; ++k) {
    // Cards go over one at a time, so the last one turned ends up on top of the talon and is the
    // playable one.
    talon.push_back(stock.back());
    stock.pop_back();
    _State(talon.back()) = SOLCardState::Down;
  }
  _RestateTalon(oldSize);
}

void SOLDeck::_MoveFromTalonTo(SOLPileName to) {
  auto& talon = _Pile(SOLPileName::Talon);
  const std::size_t oldSize = talon.size();
  const Card card = talon.back();
  _Pile(to).push_back(card);
  talon.pop_back();
  _State(card) = SOLCardState::Up;
  // With the top card gone, the next one becomes Up, and a card that was Down may become Seen.
  _RestateTalon(oldSize);
}

void SOLDeck::_RestateTalon(std::size_t oldSize) {
  const auto& talon = CardsInTalon();
  const std::size_t size = talon.size();
  // First the old top three go Down, then the new top three get their states. Growing from 5 to 8
  // cards clears positions 2 to 4, then sets 7 Up and 6 and 5 Seen. Shrinking from 5 to 4 clears 2
  // and 3, then sets 3 Up and 2 and 1 Seen.
  for (std::size_t i = oldSize > 3 ? oldSize - 3 : 0; i < std::min(oldSize, size); ++i)
    _dicCardState[static_cast<std::size_t>(talon[i].Index())] = SOLCardState::Down;
  for (std::size_t k = 1; k <= 3 && k <= size; ++k)
    _dicCardState[static_cast<std::size_t>(talon[size - k].Index())] = k == 1 ? SOLCardState::Up : SOLCardState::Seen;
}

bool SOLDeck::DoAction(int step, SOLPileName& from, SOLPileName& to) {
  // Stock to Stock is never a legal move, so this pair cannot be mistaken for a step that was
  // performed.
  from = SOLPileName::Stock;
  to = SOLPileName::Stock;
  // The deck does not remember which step comes next; the caller counts the steps and passes them
  // in order.
  if (step < 0 || step >= KnownActionsStepCount()) return false;
  const auto [f, t] = _listKnownAction[static_cast<std::size_t>(step)];
  if (!Move(f, t)) return false;
  from = f;
  to = t;
  return true;
}

}  // namespace VOK::SOLITAIRE
