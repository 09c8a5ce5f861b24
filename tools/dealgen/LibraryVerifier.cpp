/*
 * Checks a rule set's library files from disk to individual record. Each file goes from stored
 * name to bytes to a list of text records, and each record is then replayed by the Klondike or
 * Spider checker. Failures are gathered as text in the report rather than stopping the run, so one
 * pass shows the problems of every file.
 */
#include "tools/dealgen/LibraryVerifier.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_set>

#include "solitaire/DealLibrary.h"
#include "solitaire/SOLUtils.h"
#include "spider/SPIUtils.h"
#include "tools/dealgen/KlondikeRecordCheck.h"
#include "tools/dealgen/SpiderRecordCheck.h"

namespace dealgen {

namespace {

struct Record {
  std::string deal, actions, steps;
};

std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Brings both readers' results into one Record shape, leaving steps empty for Klondike. Returns
// nothing when the reader refuses the data, with its reason in error.
std::optional<std::vector<Record>> parse(RuleSet rules, const std::vector<std::uint8_t>& data, std::string& error) {
  std::vector<Record> out;
  if (isSpider(rules)) {
    auto games = VOK::SPIDER::SPIUtils::LoadGame(data, &error);
    if (!games) return std::nullopt;
    for (auto& g : *games) out.push_back({g.deal, g.actions, g.steps});
  } else {
    auto games = VOK::SOLITAIRE::SOLUtils::LoadGame(data, &error);
    if (!games) return std::nullopt;
    for (auto& [deal, actions] : *games) out.push_back({deal, actions, {}});
  }
  return out;
}

std::optional<std::string> check(RuleSet rules, const Record& r) {
  if (isSpider(rules)) return checkSpiderRecord(r.deal, r.actions, r.steps, spiderType(rules));
  auto draw = ruleSetInfo(rules).draw == 1 ? VOK::SOLITAIRE::SOLDrawType::Draw1 : VOK::SOLITAIRE::SOLDrawType::Draw3;
  return checkKlondikeRecord(r.deal, r.actions, draw);
}

}  // namespace

VerifyReport LibraryVerifier::verify(RuleSet rules) const {
  VerifyReport report;
  // Shared by all files of the rule set, so a deal repeated in a different file is found too.
  std::unordered_set<std::string> deals;
  for (int f = 0; f < kLibraryFiles; ++f) {
    const std::string name = logicalFileName(rules, f);
    const std::string stored = VOK::SOLITAIRE::DealLibrary::StoredFileName(name);
    const std::string label = name + " (" + (stored.empty() ? "no file-name key" : stored) + ")";
    // An empty stored name skips the read and falls into the same branch as a file that can't be
    // opened; the label tells the two apart.
    auto data = stored.empty() ? std::nullopt : readBytes(std::filesystem::path(dir_) / ruleSetInfo(rules).folder / stored);
    if (!data) {
      report.problems.push_back(label + ": missing or unreadable");
      continue;
    }
    std::string error;
    auto records = parse(rules, *data, error);
    if (!records) {
      report.problems.push_back(label + ": refused by the library reader: " + error);
      continue;
    }
    // Counts only files that parsed, so the total stays below kLibraryFiles when one is missing or
    // refused.
    ++report.files;
    // A wrong count is reported, but the records that are there are still checked.
    if (perFile_ > 0 && static_cast<int>(records->size()) != perFile_)
      report.problems.push_back(label + ": holds " + std::to_string(records->size()) + " records, not " +
                                std::to_string(perFile_));
    for (std::size_t i = 0; i < records->size(); ++i) {
      const Record& r = (*records)[i];
      ++report.records;
      std::optional<std::string> bad = check(rules, r);
      // The insert runs only for a record that passed its check, so a bad record's deal is never
      // remembered and can't make a later one count as a repeat.
      if (!bad && !deals.insert(r.deal).second) bad = "its deal repeats an earlier record of the rule set";
      if (bad) report.problems.push_back(label + " record " + std::to_string(i) + ": " + *bad);
    }
  }
  return report;
}

}  // namespace dealgen
