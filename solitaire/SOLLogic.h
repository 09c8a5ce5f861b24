#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Card.h"
#include "core/Logic.h"
#include "core/Rank.h"
#include "core/RunTable.h"
#include "solitaire/SOLCollection.h"

namespace VOK::SOLITAIRE {

// The Klondike sequence tests: one-suit runs (foundations) and alternating-colour runs going down
// (tableaus), on card masks and a table keyed by the set of ranks present.
class SOLLogic : public CORE::Logic {
 public:
  static SOLLogic& Instance() {
    static SOLLogic instance;
    return instance;
  }

  // First call registers the rank and suit values and fills the run table; later calls do nothing.
  void Initialize() override;
  bool IsInitialized() const { return _Init; }

  template <class T>
  bool ContainsSubsequence(const std::vector<T>& sequence, const std::vector<T>& subsequence) const;

  // Ranks in list order form a contiguous block of king, queen, ... two, ace.
  bool _IsDecreasingSeq(const std::vector<CORE::Card>& seq) const;
  bool IsRed(const CORE::Card& card) const;
  bool CheckSameSuit(std::uint64_t mask) const;
  bool CheckSequenceSameSuit(const SOLCollection& collection) const;
  // May card go on this one-suit run? The collection is not changed.
  bool CanMakeSequenceSameSuit(const SOLCollection& sequence, const CORE::Card& card) const;
  bool CheckSequenceRedAndBlack(const SOLCollection& collection) const;
  // Adds card to sequence (it stays there whatever the answer), then tests the result.
  bool CanMakeSequenceRedAndBlack(SOLCollection& sequence, const CORE::Card& card) const;

  // Run-table lookup: the length of the run that the rank set forms, 0 when it is not a run.
  int SequenceLength(std::uint64_t rankSet) const {
    return CORE::RunTable::Length(_DicMaskSequenceRank, rankSet);
  }
  int RunTableSize() const { return _RunTableSize; }

  // Position of a rank in king, queen, ... two, ace (king 0, ace 12).
  static constexpr int DecreasingPosition(CORE::Rank r) {
    const int v = static_cast<int>(r);
    return v <= static_cast<int>(CORE::Rank::_King) ? static_cast<int>(CORE::Rank::_King) - v
                                                     : (v == static_cast<int>(CORE::Rank::_Ace) ? 12 : 11);
  }
  // True when below goes directly on top of above in an alternating-colour run.
  static bool FollowsRedAndBlack(const CORE::Card& above, const CORE::Card& below);

  static constexpr std::array<CORE::Rank, CORE::kRankCount> _ListIncreasingRank = {
      CORE::Rank::_Ace, CORE::Rank::_2,  CORE::Rank::_3,    CORE::Rank::_4,     CORE::Rank::_5,
      CORE::Rank::_6,   CORE::Rank::_7,  CORE::Rank::_8,    CORE::Rank::_9,     CORE::Rank::_10,
      CORE::Rank::_Jack, CORE::Rank::_Queen, CORE::Rank::_King};
  static constexpr std::array<CORE::Rank, CORE::kRankCount> _ListDecreasingRank = {
      CORE::Rank::_King, CORE::Rank::_Queen, CORE::Rank::_Jack, CORE::Rank::_10, CORE::Rank::_9,
      CORE::Rank::_8,    CORE::Rank::_7,     CORE::Rank::_6,    CORE::Rank::_5,  CORE::Rank::_4,
      CORE::Rank::_3,    CORE::Rank::_2,     CORE::Rank::_Ace};

 private:
  SOLLogic() = default;
  void _FillRunTable();
  static std::uint64_t _RankSet(const std::vector<CORE::Card>& cards);

  // Indexed by the 13-bit rank set; 0 means no entry.
  CORE::RunTable::Lengths _DicMaskSequenceRank{};
  int _RunTableSize = 0;
  bool _Init = false;
};

template <class T>
bool SOLLogic::ContainsSubsequence(const std::vector<T>& sequence, const std::vector<T>& subsequence) const {
  if (subsequence.size() > sequence.size()) return false;
  for (std::size_t n = 0; n + subsequence.size() <= sequence.size(); ++n) {
    bool match = true;
    for (std::size_t j = 0; j < subsequence.size() && match; ++j) match = sequence[n + j] == subsequence[j];
    if (match) return true;
  }
  return false;
}

}  // namespace VOK::SOLITAIRE
