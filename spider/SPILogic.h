#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/Logic.h"
#include "core/RunTable.h"
#include "spider/SPICard.h"
#include "spider/SPICollection.h"

namespace VOK::SPIDER {

// Spider's run questions: one suit, going down one rank at a time, which part of a movable run
// may go onto a card, the movable run of a pile, and a finished king-to-ace run.
class SPILogic : public CORE::Logic {
 public:
  static SPILogic& Instance();

  // First call only: sets the initialised flag and fills the run table.
  void Initialize() override;
  bool IsInitialized() const { return _Init; }

  template <class T>
  static bool ContainsSubsequence(const std::vector<T>& sequence, const std::vector<T>& subsequence) {
    if (subsequence.size() > sequence.size()) return false;
    for (std::size_t n = 0; n + subsequence.size() <= sequence.size(); ++n) {
      bool match = true;
      for (std::size_t j = 0; match && j < subsequence.size(); ++j) match = sequence[n + j] == subsequence[j];
      if (match) return true;
    }
    return false;
  }

  // Each card exactly one rank below the one before it (king down to ace); empty passes.
  static bool _IsDecreasingSeq(std::span<const SPICard> seq);
  static bool CheckSameSuit(const SPICollection& collection);
  // False for an empty list; otherwise all cards share one suit.
  static bool CheckSameSuit(std::span<const SPICard> collection);
  // One suit, decreasing, and a run of the run table; false before Initialize.
  bool CheckSequenceSameSuit(const SPICollection& collection) const;

  // The tail of inputList that may go onto beginCard (into an empty tableau when it is none).
  std::vector<SPICard> GetMovableListFromBeginCard(std::optional<SPICard> beginCard,
                                                   std::span<const SPICard> inputList) const;
  // The longest same-suit descending tail of inputList.
  std::vector<SPICard> GetLastLongestSequenceInSuit(std::span<const SPICard> inputList) const;
  // Whether inputList ends with thirteen same-suit cards king down to ace; those go to
  // foundationList, which is emptied otherwise.
  bool IsContainFoundationList(std::span<const SPICard> inputList,
                               std::vector<SPICard>& foundationList) const;

  // Allocation-free forms of the above, for the board's move checks: tail lengths.
  static std::size_t LastRunLength(std::span<const SPICard> inputList);
  static std::size_t MovableCountFromBeginCard(const SPICard* beginCard,
                                               std::span<const SPICard> inputList);
  static bool EndsWithFoundationRun(std::span<const SPICard> inputList);

  // The run length of a rank set (OR of 1 << Rank), 0 when it is not a run.
  int RunLength(std::uint64_t rankSet) const;

 private:
  SPILogic() = default;

  CORE::RunTable::Lengths _DicMaskSequenceRank{};
  bool _Init = false;
};

}  // namespace VOK::SPIDER
