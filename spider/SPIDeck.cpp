/*
 * Keeps a Spider board and applies its moves. A deal comes from a shuffle, a library string or
 * given piles; each path empties the board through _Reset first, then fills piles and card states.
 * Move asks the matching _CanMove method which cards may travel, shifts them, and calls _Remark on
 * the changed tableaus. _Remark keeps two records in step: the state of each card and the count of
 * Up cards per pile, on which the move checks rely. DoAction replays the stored solution through
 * the same moves.
 */
#include "spider/SPIDeck.h"

#include <bitset>
#include <cassert>
#include <limits>
#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "solitaire/SOLUtils.h"
#include "spider/SPILogic.h"
#include "spider/SPISupply.h"

namespace VOK::SPIDER {
namespace {

constexpr int kFirstFoundation = static_cast<int>(SPIPileName::Foundation1);
constexpr int kLongTableaus = 4;  // Tableau1..4 get six cards, the others five

// Relies on the enum numbering tableaus from 0 in order, and on foundations being consecutive.
SPIPileName Tableau(int t) { return static_cast<SPIPileName>(t); }
SPIPileName Foundation(int g) { return static_cast<SPIPileName>(kFirstFoundation + g); }

// Splits at ",", dropping empty parts, into at most maxParts integers; false when a part is no
// number (values beyond maxParts stay joined to the last part, which then is no number).
bool ReadInts(std::string_view text, int maxParts, std::vector<int>& values) {
  values.clear();
  for (const std::string_view part : SOLITAIRE::SOLUtils::SplitComma(text, maxParts)) {
    const std::optional<int> value = SOLITAIRE::SOLUtils::ParseInt(part);
    if (!value) return false;
    values.push_back(*value);
  }
  return true;
}

// For solution strings, whose number of parts has no fixed bound.
constexpr int kNoPartLimit = std::numeric_limits<int>::max();

// The number of cards at the top of cards whose state passes keep.
template <class Keep>
std::size_t TailWhile(std::span<const SPICard> cards, Keep keep) {
  // Counts down from the last card and stops at the first one that fails, so a matching card
  // further below is not included.
  std::size_t n = 0;
  while (n < cards.size() && keep(cards[cards.size() - 1 - n])) ++n;
  return n;
}

}  // namespace

SPIDeck::SPIDeck(SPIType type) {
  for (int t = 0; t < kSPITableauCount; ++t) MutablePile(Tableau(t)).reserve(kDealSize);
  for (int g = 0; g < kSPIFoundationCount; ++g) MutablePile(Foundation(g)).reserve(kFoundationRunSize);
  MutablePile(SPIPileName::Stock).reserve(kDealSize);
  Reset(type);
}

// The same number indexes both _dicPileName and _openCount.
int SPIDeck::Number(SPIPileName pile) {
  const int number = static_cast<int>(pile);
  assert(number >= 0 && number < kSPIPileCount);
  return number;
}

SPIDeck::CardList SPIDeck::_Supply(SPIType type) {
  CardList cards;
  cards.reserve(kDealSize);
  for (int position = 0; position < SPISupply::kCardCount; ++position) cards.emplace_back(SPISupply::CardAt(type, position));
  return SPIUtils::SPIRandomize(cards);
}

void SPIDeck::Reset(SPIType type) {
  // Only the supply and suit count change here; piles, states and solution stay as they were.
  _drawType = type;
  _cards = _Supply(type);
}

void SPIDeck::Shuffle() { _cards = SPIUtils::SPIRandomize(_cards); }

SPIDeck::CardList SPIDeck::GetCards(int count) {
  // A refused count removes nothing: asking for 5 with 4 left returns an empty list and keeps the
  // 4.
  if (count < 0 || static_cast<std::size_t>(count) > _cards.size()) return {};
  CardList taken(_cards.begin(), _cards.begin() + count);
  _cards.erase(_cards.begin(), _cards.begin() + count);
  return taken;
}

void SPIDeck::_Reset() {
  for (CardList& pile : _dicPileName) pile.clear();
  _openCount.fill(0);
  _dicCardState.fill(SPICardState::Down);
  _listKnownAction.clear();
  _initCardsList.clear();
  _cards.clear();
  _dicMoveOneBaseOnActionsNum.clear();
}

bool SPIDeck::ResetNewGame(SPIType drawType) {
  _drawType = drawType;
  _Reset();
  // The deal goes straight from the list into the piles; _cards stays empty after _Reset.
  _initCardsList = _Supply(drawType);
  _GenCardForPile(_initCardsList);
  return true;
}

bool SPIDeck::ResetFromClearString(std::string_view strDeck, std::string_view strAction,
                                   std::string_view strExt, SPIType drawType) {
  _drawType = drawType;
  _Reset();
  // Both strings are read before any card is dealt, so a refusal leaves the piles empty. The
  // solution is not looked at when the deal is refused.
  if (!_ReadDeal(strDeck) || !_ReadSolution(strAction, strExt)) return false;
  _GenCardForPile(_initCardsList);
  return true;
}

bool SPIDeck::ResetFromPiles(const std::array<CardList, kSPIPileCount>& piles, const std::function<bool(SPICard)>& faceUp,
                             SPIType type, const std::vector<std::uint8_t>& actions, const std::vector<int>& oneCardSteps) {
  _drawType = type;
  _Reset();
  std::bitset<SPICard::kIndexCount> supply, seen;
  // Marks the indices that this suit count may use; the loop below checks the given cards against
  // them.
  for (int position = 0; position < SPISupply::kCardCount; ++position)
    supply.set(static_cast<std::size_t>(SPICard(SPISupply::CardAt(type, position)).Index()));
  for (const CardList& pile : piles)
    for (const SPICard& card : pile) {
      // ValidIndex comes first because the unusable card has index -1, which the bitset tests and
      // the state table cannot take.
      if (!SPICard::ValidIndex(card.Index()) || !supply.test(static_cast<std::size_t>(card.Index())) ||
          seen.test(static_cast<std::size_t>(card.Index())))
        return false;
      seen.set(static_cast<std::size_t>(card.Index()));
    }
  // Repeats were refused above, so 104 marks mean 104 different cards. All checks end before the
  // first pile is written.
  if (seen.count() != static_cast<std::size_t>(kDealSize)) return false;
  for (const std::uint8_t action : actions)
    if (action >= SPIUtils::kActionCount) return false;
  for (int p = 0; p < kSPIPileCount; ++p) {
    const auto name = static_cast<SPIPileName>(p);
    MutablePile(name) = piles[static_cast<std::size_t>(p)];
    // Face-up tableau cards all start as Seen; _Remark then raises the movable run to Up, so the
    // caller need not know where the run begins.
    for (const SPICard& card : Pile(name))
      SetState(card, IsFoundation(name)                    ? SPICardState::Done
                     : IsTableau(name) && faceUp(card) ? SPICardState::Seen
                                                       : SPICardState::Down);
    // Foundations and stock need no call, as their open count is already 0 from _Reset.
    if (IsTableau(name)) _Remark(name);
  }
  for (const std::uint8_t action : actions) _listKnownAction.push_back(SPIUtils::GetAction(action));
  _dicMoveOneBaseOnActionsNum.insert(oneCardSteps.begin(), oneCardSteps.end());
  return true;
}

bool SPIDeck::_ReadDeal(std::string_view strDeck) {
  std::vector<int> values;
  // With a limit of 104 parts, a 105th number stays joined to the last part and makes the parse
  // fail. A shorter list is accepted and gives a smaller deal.
  const bool parsed = ReadInts(strDeck, kDealSize, values);
  std::bitset<SPICard::kIndexCount> seen;
  for (std::size_t i = 0; parsed && i < values.size(); ++i) {
    const int index = values[i];
    // A repeated index would share one state between two cards, so it is refused too.
    if (!SPICard::ValidIndex(index) || seen.test(index)) {
      eng::log("Spider deal refused: card " + std::to_string(i) + " is " + std::to_string(index));
      // Cards before the bad one were already stored, so both lists are emptied to leave no
      // half-read deal.
      _initCardsList.clear();
      _cards.clear();
      return false;
    }
    seen.set(index);
    _initCardsList.emplace_back(index);
    _cards.emplace_back(index);
  }
  if (!parsed) eng::log("Spider deal refused: not a list of at most 104 numbers");
  return parsed;
}

bool SPIDeck::_ReadSolution(std::string_view strAction, std::string_view strExt) {
  if (strAction.empty()) return true;  // no solution: the step list is not read
  std::vector<int> values;
  if (!ReadInts(strAction, kNoPartLimit, values)) {
    eng::log("Spider solution refused: not a list of numbers");
    return false;
  }
  for (const int action : values) {
    if (action < 0 || action >= SPIUtils::kActionCount) {
      eng::log("Spider solution refused: action " + std::to_string(action));
      // Drops the actions read before the bad one, so no shortened solution remains.
      _listKnownAction.clear();
      return false;
    }
    _listKnownAction.push_back(SPIUtils::GetAction(action));
  }
  if (strExt.empty()) return true;
  if (!ReadInts(strExt, kNoPartLimit, values)) {
    eng::log("Spider one-card steps refused: not a list of numbers");
    return false;
  }
  // These are 0-based step numbers, looked up by IsGetOneCardAtStep; ReadInts has cleared the
  // actions out of values.
  _dicMoveOneBaseOnActionsNum.insert(values.begin(), values.end());
  return true;
}

void SPIDeck::_GenCardForPile(std::span<const SPICard> list) {
  // Runs on across all piles. A full deal uses 4 * 6 + 6 * 5 = 54 cards and leaves 50 for the
  // stock, enough for five rows of ten.
  std::size_t p = 0;
  for (int t = 0; t < kSPITableauCount; ++t) {
    CardList& pile = MutablePile(Tableau(t));
    const std::size_t count = t < kLongTableaus ? 6 : 5;
    // A short list simply runs out: 25 cards fill the first four tableaus, give Tableau5 one card
    // and leave the others empty.
    for (std::size_t k = 0; k < count && p < list.size(); ++k, ++p) {
      pile.push_back(list[p]);
      SetState(list[p], SPICardState::Down);
    }
    // Only the top card is turned up, so the open count is 1 without a call to _Remark.
    if (!pile.empty()) SetState(pile.back(), SPICardState::Up);
    _openCount[t] = pile.empty() ? 0 : 1;
  }
  if (list.size() - p < 2) return;  // a single leftover card is not dealt
  CardList& stock = MutablePile(SPIPileName::Stock);
  // Cards keep their list order, so the last card of the list is on top of the stock and is dealt
  // first.
  for (; p < list.size(); ++p) {
    stock.push_back(list[p]);
    SetState(list[p], SPICardState::Down);
  }
}

std::span<const SPICard> SPIDeck::getOpenCards(SPIPileName pileName) const {
  // last() requires a count no larger than the pile, so any change to a tableau must be followed
  // by _Remark before this is called.
  return std::span<const SPICard>(Pile(pileName)).last(_openCount[Number(pileName)]);
}

std::span<const SPICard> SPIDeck::getOpenAndSeenCards(SPIPileName pileName) const {
  const std::span<const SPICard> cards(Pile(pileName));
  // Reads the states instead of the stored count, which lets _Remark use it while that count is
  // out of date.
  return cards.last(TailWhile(cards, [this](SPICard c) {
    const SPICardState state = CardState(c);
    return state == SPICardState::Up || state == SPICardState::Seen;
  }));
}

bool SPIDeck::IsEachTableausNotEmpty() const {
  for (int t = 0; t < kSPITableauCount; ++t) {
    if (Pile(Tableau(t)).empty()) return false;
  }
  return true;
}

bool SPIDeck::IsWon() const {
  for (int g = 0; g < kSPIFoundationCount; ++g) {
    // Size alone decides; a tableau move puts cards on a foundation only as a whole run of 13.
    if (Pile(Foundation(g)).size() != kFoundationRunSize) return false;
  }
  return true;
}

std::span<const SPICard> SPIDeck::CanMove(SPIPileName from, SPIPileName to) const {
  if (IsTableau(from)) return _CanMoveFromTableauTo(from, to);
  if (from == SPIPileName::Stock) return _CanMoveFromStockTo(from, to);
  // A foundation as source ends here, so finished runs are not taken back.
  return {};
}

std::span<const SPICard> SPIDeck::_CanMoveFromTableauTo(SPIPileName from, SPIPileName to) const {
  if (from == to) return {};
  const std::span<const SPICard> run = getOpenCards(from);
  if (run.empty()) return {};
  if (IsFoundation(to)) {
    // A foundation must be empty to accept, so each one takes a single run.
    if (!Pile(to).empty() || !SPILogic::EndsWithFoundationRun(run)) return {};
    // The open run may be asked for its last 13 cards because the check above found a finished run
    // at its end.
    return run.last(kFoundationRunSize);
  }
  if (!IsTableau(to)) return {};
  const std::span<const SPICard> target = getOpenCards(to);
  // SPILogic decides how many cards from the top of the run fit on the target's top card; nullptr
  // stands for a target with no open cards.
  return run.last(SPILogic::MovableCountFromBeginCard(target.empty() ? nullptr : &target.back(), run));
}

std::span<const SPICard> SPIDeck::_CanMoveFromStockTo(SPIPileName from, SPIPileName to) const {
  const CardList& stock = Pile(SPIPileName::Stock);
  // Dealing a row is written as a move from Stock to Stock, since it has no single target pile.
  if (from != SPIPileName::Stock || to != SPIPileName::Stock) return {};
  // An empty tableau blocks the deal, as does a stock of fewer than ten cards.
  if (stock.size() < kRowSize || !IsEachTableausNotEmpty()) return {};
  return std::span<const SPICard>(stock).last(kRowSize);
}

bool SPIDeck::Move(SPIPileName from, SPIPileName to, bool moveOneCard) {
  if (IsTableau(from)) return _MoveFromTableauTo(from, to, moveOneCard);
  if (from == SPIPileName::Stock) return _MoveFromStockTo(from, to);
  return false;
}

bool SPIDeck::_MoveFromTableauTo(SPIPileName from, SPIPileName to, bool moveOneCard) {
  std::span<const SPICard> carried = _CanMoveFromTableauTo(from, to);
  if (carried.empty()) return false;
  // Only a tableau takes a single card: a foundation takes a whole run or nothing.
  if (moveOneCard && IsTableau(to) && Pile(to).empty()) carried = carried.last(1);
  CardList& source = MutablePile(from);
  CardList& target = MutablePile(to);
  // carried is a view into the source, so the cards are copied before the source shrinks. Source
  // and target differ, so growing the target does not disturb the view.
  target.insert(target.end(), carried.begin(), carried.end());
  source.resize(source.size() - carried.size());
  // The newly bared card may still be Down. Marking it Up makes it count as face up when
  // _Remark(from) looks for the run.
  if (!source.empty()) SetState(source.back(), SPICardState::Up);
  if (IsFoundation(to)) {
    // The foundation was empty before, so its whole content is the run just carried.
    for (const SPICard& card : target) SetState(card, SPICardState::Done);
    _openCount[Number(to)] = 0;
  } else {
    // The arriving cards may lengthen the run or cut it off: 5♠ on 6♠ leaves both Up, while 5♥ on
    // 6♠ turns the 6♠ to Seen.
    _Remark(to);
  }
  _Remark(from);
  return true;
}

bool SPIDeck::_MoveFromStockTo(SPIPileName from, SPIPileName to) {
  const std::span<const SPICard> carried = _CanMoveFromStockTo(from, to);
  if (carried.size() != kRowSize) return false;
  // Tableau1 gets the stock's top card, Tableau10 the tenth from the top.
  for (int t = 0; t < kSPITableauCount; ++t) {
    // carried is bottom first, so Tableau1 takes carried[9] and Tableau10 takes carried[0].
    const SPICard card = carried[kRowSize - 1 - t];
    MutablePile(Tableau(t)).push_back(card);
    SetState(card, SPICardState::Up);
  }
  CardList& stock = MutablePile(SPIPileName::Stock);
  // Shrunk only after the loop, because carried still points into the stock until then.
  stock.resize(stock.size() - kRowSize);
  // Each new card either extends the run below it or turns that run to Seen, so all ten open
  // counts must be worked out again.
  for (int t = 0; t < kSPITableauCount; ++t) _Remark(Tableau(t));
  return true;
}

void SPIDeck::_Remark(SPIPileName pile) {
  // The view covers the cards, not their states, so it keeps its extent while the states change
  // below.
  const std::span<const SPICard> faceUp = getOpenAndSeenCards(pile);
  for (const SPICard& card : faceUp) {
    // Lowering the old run first matters when a card of another suit lands on it; otherwise its
    // cards would stay Up outside the new run.
    if (CardState(card) == SPICardState::Up) SetState(card, SPICardState::Seen);
  }
  const std::size_t run = SPILogic::LastRunLength(faceUp);
  for (const SPICard& card : faceUp.last(run)) SetState(card, SPICardState::Up);
  // Stored together with the states, so that the count equals the number of Up cards at the top of
  // the pile.
  _openCount[Number(pile)] = static_cast<std::uint8_t>(run);
}

bool SPIDeck::DoAction(int step, SPIPileName& from, SPIPileName& to) {
  // Set before any check, so each failing path reports (Stock, Stock). A successful row deal
  // reports the same pair, and only the return value tells them apart.
  from = SPIPileName::Stock;
  to = SPIPileName::Stock;
  if (step < 0 || step >= KnownActionsStepCount()) return false;
  const auto [f, t] = _listKnownAction[static_cast<std::size_t>(step)];
  // Nothing here tracks progress: the caller must play steps in order from the starting layout,
  // since each action is checked against the current board. The step number also decides whether a
  // move into an empty tableau carries one card.
  if (CanMove(f, t).empty() || !Move(f, t, IsGetOneCardAtStep(step))) return false;
  from = f;
  to = t;
  return true;
}

}  // namespace VOK::SPIDER
