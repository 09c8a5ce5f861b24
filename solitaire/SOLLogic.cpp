/*
 * Decides whether cards form a Klondike run, mainly by turning their ranks into a bit set and
 * asking the run table how long a run that set makes. Initialize registers the rank and suit
 * values and fills the table, so it has to come before the tests that use the table; until then
 * they refuse a run of two or more cards. The tests that only compare masks or positions work
 * without it.
 */
#include "solitaire/SOLLogic.h"

#include "core/CardMasks.h"
#include "core/Controller.h"
#include "core/Suit.h"

namespace VOK::SOLITAIRE {

using CORE::Card;
using CORE::Rank;

void SOLLogic::Initialize() {
  if (_Init) return;
  _Init = true;
  CORE::Controller& registry = CORE::Controller::Instance();
  for (int i = 0; i < CORE::kRankCount; ++i) registry.SetRankValue(_ListIncreasingRank[i], i + 1);
  registry.SetSuitValue(CORE::Suit::_Hearts, 3);
  registry.SetSuitValue(CORE::Suit::_Diamonds, 2);
  registry.SetSuitValue(CORE::Suit::_Clubs, 1);
  registry.SetSuitValue(CORE::Suit::_Spade, 0);
  _FillRunTable();
}

void SOLLogic::_FillRunTable() {
  _DicMaskSequenceRank = CORE::RunTable::Build();
  _RunTableSize = CORE::RunTable::EntryCount(_DicMaskSequenceRank);
}

// One bit per rank, so cards of equal rank share a bit. CheckSequenceSameSuit relies on this: a
// repeated rank leaves the set smaller than the card count.
std::uint64_t SOLLogic::_RankSet(const std::vector<Card>& cards) {
  std::uint64_t set = 0;
  for (const Card& c : cards) set |= std::uint64_t{1} << static_cast<int>(c.RankIndex());
  return set;
}

bool SOLLogic::_IsDecreasingSeq(const std::vector<Card>& seq) const {
  if (seq.empty()) return true;
  // The first card fixes the start and the card at i must lie i places further. Queen, jack, ten
  // give 1, 2, 3 and pass; queen, ten give 1, 3 and fail.
  const int first = DecreasingPosition(seq[0].RankIndex());
  for (std::size_t i = 1; i < seq.size(); ++i)
    if (DecreasingPosition(seq[i].RankIndex()) != first + static_cast<int>(i)) return false;
  return true;
}

bool SOLLogic::IsRed(const Card& card) const {
  const std::uint64_t m = card.Mask();
  return m != 0 && ((m & ~CORE::kDiamonds) == 0 || (m & ~CORE::kHearts) == 0);
}

bool SOLLogic::CheckSameSuit(std::uint64_t mask) const {
  if (mask == 0) return false;
  for (std::uint64_t suit : {CORE::kSpades, CORE::kClubs, CORE::kDiamonds, CORE::kHearts})
    if ((mask & ~suit) == 0) return true;
  return false;
}

bool SOLLogic::CheckSequenceSameSuit(const SOLCollection& collection) const {
  if (!_Init || !CheckSameSuit(collection.Mask())) return false;
  // Only the ranks present count here, not the order in which the collection holds them.
  return SequenceLength(_RankSet(collection.GetCards())) == collection.Size();
}

bool SOLLogic::CanMakeSequenceSameSuit(const SOLCollection& sequence, const Card& card) const {
  if (!_Init || !CheckSameSuit(sequence.Mask() | card.Mask())) return false;
  const std::uint64_t k = _RankSet(sequence.GetCards());
  const std::uint64_t k2 = k | (std::uint64_t{1} << static_cast<int>(card.RankIndex()));
  const int before = SequenceLength(k);
  const int after = SequenceLength(k2);
  // The card must lengthen an existing run by one: ace, two plus three goes from 2 to 3. A rank
  // already present leaves the length unchanged, and an empty sequence has no run to extend, so
  // both are refused.
  return before != 0 && after != 0 && after - before == 1;
}

// One pass: colours alternate, each card is one rank below the one before (which also makes the
// ranks distinct), and the rank set is in the run table (empty until Initialize).
bool SOLLogic::CheckSequenceRedAndBlack(const SOLCollection& collection) const {
  const std::vector<Card>& cards = collection.GetCards();
  if (cards.empty()) return false;
  if (cards.size() == 1) return true;
  const bool firstRed = (cards[0].Mask() & CORE::kRed) != 0;
  const int firstPosition = DecreasingPosition(cards[0].RankIndex());
  std::uint64_t ranks = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const Card& c = cards[i];
    const bool red = (c.Mask() & CORE::kRed) != 0;
    // Even places must match the first card's colour and odd places must differ from it.
    if (red != (firstRed == (i % 2 == 0))) return false;
    if (DecreasingPosition(c.RankIndex()) != firstPosition + static_cast<int>(i)) return false;
    ranks |= std::uint64_t{1} << static_cast<int>(c.RankIndex());
  }
  return SequenceLength(ranks) == collection.Size();
}

bool SOLLogic::CanMakeSequenceRedAndBlack(SOLCollection& sequence, const Card& card) const {
  sequence.Add(card);
  return CheckSequenceRedAndBlack(sequence);
}

bool SOLLogic::FollowsRedAndBlack(const Card& above, const Card& below) {
  const bool aboveRed = (above.Mask() & CORE::kRed) != 0;
  const bool belowRed = (below.Mask() & CORE::kRed) != 0;
  return aboveRed != belowRed &&
         DecreasingPosition(below.RankIndex()) == DecreasingPosition(above.RankIndex()) + 1;
}

}  // namespace VOK::SOLITAIRE
