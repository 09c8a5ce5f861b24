#pragma once
#include <string>
#include <vector>

#include "tools/dealgen/RuleSet.h"

namespace dealgen {

struct VerifyReport {
  int files = 0;
  int records = 0;
  std::vector<std::string> problems;  // each names the file and, where it applies, the record
};

// Checks the shipped library under a streaming-assets folder: every file of a rule set is
// read under its stored name and parsed with the game's own reader, every solution is replayed
// on a fresh rules board, and the deals of a rule set must be distinct full decks.
class LibraryVerifier {
 public:
  // perFile > 0 also requires exactly that many records in every file.
  LibraryVerifier(std::string streamingAssets, int perFile) : dir_(std::move(streamingAssets)), perFile_(perFile) {}
  VerifyReport verify(RuleSet rules) const;

 private:
  std::string dir_;
  int perFile_;
};

}  // namespace dealgen
