#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "solitaire_play/SOLRules.h"

namespace VOK::SOLITAIRE::test {

// A deal string and its solution string.
struct LibraryDeal {
  std::string deal;
  std::string solution;
};

// A deal library of its own in a temporary data folder, written in the shipped record format
// under the stored file names, with the platform files and the settings pointing at it while it
// lives. Each rule has ten files of two records; deal 0 of each rule is winnable by its solution.
class SOLTestLibrary {
 public:
  static constexpr int kDealsPerRule = 20;

  SOLTestLibrary();
  ~SOLTestLibrary();
  SOLTestLibrary(const SOLTestLibrary&) = delete;
  SOLTestLibrary& operator=(const SOLTestLibrary&) = delete;

  const std::vector<LibraryDeal>& Deals(SOLRules rules) const { return _deals[static_cast<int>(rules)]; }
  // The path of the stored file of a logical name such as "SOL_D1_003".
  std::filesystem::path FileOf(const std::string& logicalName) const;
  void WriteFile(const std::string& logicalName, const std::vector<std::uint8_t>& bytes) const;
  // Writes every file again as first made.
  void Rewrite() const;

  // A deal whose stock turns ace to six in play order, each straight onto the foundation of its
  // suit, over tableaus that hold the sevens to kings so that their tops come off in order.
  static LibraryDeal WinnableDeal(SOLRules rules);
  static std::vector<std::uint8_t> Record(const LibraryDeal& deal);

 private:
  void _MakeDeals(SOLRules rules);
  void _WriteRule(SOLRules rules) const;

  std::filesystem::path _root;
  std::vector<LibraryDeal> _deals[2];
};

}  // namespace VOK::SOLITAIRE::test
