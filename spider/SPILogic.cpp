/*
 * Answers run questions from the end of a card list, where the last element is the card on top of
 * the pile. The static checks work out a tail length or a yes or no without allocating; the
 * methods that return or fill a vector call them first and then copy that many cards off the end.
 * Only CheckSequenceSameSuit depends on the run table, so it alone needs Initialize to have run.
 */
#include "spider/SPILogic.h"

#include <array>

namespace VOK::SPIDER {
namespace {

constexpr std::size_t kFoundationRun = 13;

// Same suit and exactly one rank below.
bool Follows(const SPICard& below, const SPICard& above) {
  // `below` lies deeper in the pile and carries the higher rank: a 7 with a 6 of its suit on top
  // passes, the reverse does not.
  return below.SuitNumber() == above.SuitNumber() && above.RankOrder() + 1 == below.RankOrder();
}

// The set loses order and folds duplicates into one bit: rank indices 3, 4 and 5 give 8 + 16 + 32
// = 56 in any order. Callers must therefore check the order separately.
std::uint64_t RankSetOf(std::span<const SPICard> cards) {
  std::uint64_t set = 0;
  for (const SPICard& card : cards) set |= std::uint64_t{1} << static_cast<int>(card.RankIndex());
  return set;
}

// An empty tail is no run: the decreasing check would let it pass, but the suit check refuses it.
bool IsRunTail(std::span<const SPICard> tail) {
  return SPILogic::CheckSameSuit(tail) && SPILogic::_IsDecreasingSeq(tail);
}

}  // namespace

SPILogic& SPILogic::Instance() {
  static SPILogic instance;
  return instance;
}

void SPILogic::Initialize() {
  if (_Init) return;
  _Init = true;
  _DicMaskSequenceRank = CORE::RunTable::Build();
}

int SPILogic::RunLength(std::uint64_t rankSet) const {
  return CORE::RunTable::Length(_DicMaskSequenceRank, rankSet);
}

bool SPILogic::_IsDecreasingSeq(std::span<const SPICard> seq) {
  for (std::size_t i = 1; i < seq.size(); ++i) {
    if (seq[i].RankOrder() + 1 != seq[i - 1].RankOrder()) return false;
  }
  return true;
}

bool SPILogic::CheckSameSuit(const SPICollection& collection) {
  return CheckSameSuit(std::span<const SPICard>(collection.GetCards()));
}

bool SPILogic::CheckSameSuit(std::span<const SPICard> collection) {
  if (collection.empty()) return false;
  const int suit = collection.front().SuitNumber();
  for (const SPICard& card : collection) {
    if (card.SuitNumber() != suit) return false;
  }
  return true;
}

bool SPILogic::CheckSequenceSameSuit(const SPICollection& collection) const {
  if (!_Init) return false;
  const std::span<const SPICard> cards(collection.GetCards());
  return CheckSameSuit(cards) && _IsDecreasingSeq(cards) && RunLength(RankSetOf(cards)) > 0;
}

std::size_t SPILogic::LastRunLength(std::span<const SPICard> inputList) {
  if (inputList.empty()) return 0;
  std::size_t length = 1;
  // The size test must come first, because size - length - 1 would wrap around once length reaches
  // the size. For 9 of hearts, then 8, 7, 6 of spades, the length grows from 1 to 3 and stops at
  // the change of suit.
  while (length < inputList.size() &&
         Follows(inputList[inputList.size() - length - 1], inputList[inputList.size() - length])) {
    ++length;
  }
  return length;
}

std::size_t SPILogic::MovableCountFromBeginCard(const SPICard* beginCard,
                                                std::span<const SPICard> inputList) {
  if (inputList.empty()) return 0;
  if (beginCard == nullptr) return LastRunLength(inputList);
  const int wanted = beginCard->RankOrder() - 1;  // an ace has nothing below it
  if (wanted < 0) return 0;
  // The topmost card of the wanted rank decides alone. A deeper one would have this rank twice in
  // its tail, which cannot be a run. With rank orders 8, 7, 6, 5 in one suit and a begin card of
  // order 7, order 6 is found at i = 2 and the count is 2. The begin card's own suit is not
  // compared.
  for (std::size_t i = inputList.size(); i-- > 0;) {
    if (inputList[i].RankOrder() == wanted) {
      return IsRunTail(inputList.subspan(i)) ? inputList.size() - i : 0;
    }
  }
  return 0;
}

bool SPILogic::EndsWithFoundationRun(std::span<const SPICard> inputList) {
  // last() needs at least that many elements, so the size is tested first. Thirteen cards falling
  // by one rank each can only be king to ace, so neither end is checked by itself.
  return inputList.size() >= kFoundationRun &&
         IsRunTail(inputList.last(kFoundationRun));
}

std::vector<SPICard> SPILogic::GetMovableListFromBeginCard(
    std::optional<SPICard> beginCard, std::span<const SPICard> inputList) const {
  const std::size_t count =
      MovableCountFromBeginCard(beginCard ? &*beginCard : nullptr, inputList);
  // The count never exceeds the list size, and a count of 0 gives an empty vector.
  const auto tail = inputList.last(count);
  return {tail.begin(), tail.end()};
}

std::vector<SPICard> SPILogic::GetLastLongestSequenceInSuit(
    std::span<const SPICard> inputList) const {
  const auto tail = inputList.last(LastRunLength(inputList));
  return {tail.begin(), tail.end()};
}

bool SPILogic::IsContainFoundationList(std::span<const SPICard> inputList,
                                       std::vector<SPICard>& foundationList) const {
  foundationList.clear();
  if (!EndsWithFoundationRun(inputList)) return false;
  const auto tail = inputList.last(kFoundationRun);
  foundationList.assign(tail.begin(), tail.end());
  return true;
}

}  // namespace VOK::SPIDER
