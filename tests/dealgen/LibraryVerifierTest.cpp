#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "solitaire/DealLibrary.h"
#include "tests/dealgen/LibraryFixture.h"
#include "tools/dealgen/LibraryGenerator.h"
#include "tools/dealgen/LibraryVerifier.h"

namespace dealgen {
namespace {

namespace fs = std::filesystem;

GenerateOptions tinyLibrary(const fs::path& out, int jobs) {
  GenerateOptions o;
  o.rules = RuleSet::KlondikeDrawThree;
  o.perFile = 1;
  o.seed = 5;
  o.jobs = jobs;
  o.outDir = out.string();
  o.budget.klondikeExpansions = 30000;
  o.budget.klondikeShortening = 2000;
  return o;
}

// A library of one deal per file, written by the generator into a fresh folder.
class TamperedLibrary : public ::testing::Test {
 public:
  void SetUp() override {
    testing::useShippedSettings();
    dir_ = fs::temp_directory_path() / ("dealgen_verify_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    ASSERT_TRUE(LibraryGenerator(tinyLibrary(dir_, 2)).run());
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path file(int n) const {
    return dir_ / "SOLITAIRE" /
           VOK::SOLITAIRE::DealLibrary::StoredFileName(logicalFileName(RuleSet::KlondikeDrawThree, n));
  }
  std::vector<char> read(int n) const {
    std::ifstream in(file(n), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void write(int n, const std::vector<char>& bytes) const {
    std::ofstream out(file(n), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::string> problems() const {
    return LibraryVerifier(dir_.string(), 1).verify(RuleSet::KlondikeDrawThree).problems;
  }

  fs::path dir_;
};

TEST_F(TamperedLibrary, IntactLibraryHasNoProblems) { EXPECT_TRUE(problems().empty()); }

TEST_F(TamperedLibrary, EachFaultIsNamedWithItsFileAndRecord) {
  struct Case {
    const char* what;
    std::function<void(TamperedLibrary&)> tamper;
    std::string says;
  } cases[] = {
      {"last step dropped",
       [](TamperedLibrary& t) {
         auto b = t.read(3);
         b[53] = static_cast<char>(b[53] - 1);
         b.pop_back();
         t.write(3, b);
       },
       "SOL_D3_003 (" + file(3).filename().string() + ") record 0: the board is not won"},
      {"first step changed",
       [](TamperedLibrary& t) {
         auto b = t.read(4);
         b[54] = 0;  // first tableau to second
         t.write(4, b);
       },
       "SOL_D3_004 (" + file(4).filename().string() + ") record 0:"},
      {"file cut short",
       [](TamperedLibrary& t) {
         auto b = t.read(5);
         b.resize(40);
         t.write(5, b);
       },
       "SOL_D3_005 (" + file(5).filename().string() + "): refused by the library reader"},
      {"whole record cut at its boundary", [](TamperedLibrary& t) { t.write(6, {}); },
       "SOL_D3_006 (" + file(6).filename().string() + "): holds 0 records, not 1"},
      {"file missing", [](TamperedLibrary& t) { fs::remove(t.file(7)); },
       "SOL_D3_007 (" + file(7).filename().string() + "): missing"},
      {"deal repeated", [](TamperedLibrary& t) { t.write(2, t.read(1)); },
       "SOL_D3_002 (" + file(2).filename().string() + ") record 0: its deal repeats"},
  };
  for (const Case& c : cases) {
    SetUp();
    c.tamper(*this);
    auto found = problems();
    ASSERT_EQ(found.size(), 1u) << c.what;
    EXPECT_EQ(found[0].rfind(c.says, 0), 0u) << c.what << ": " << found[0];
  }
}

TEST(LibraryGenerator, SameOptionsGiveTheSameLibraryWhateverTheJobs) {
  testing::useShippedSettings();
  GenerateOptions one = tinyLibrary("", 1);
  GenerateOptions three = tinyLibrary("", 3);
  LibraryGenerator a(one), b(three);
  ASSERT_TRUE(a.run());
  ASSERT_TRUE(b.run());
  ASSERT_EQ(a.records().size(), 10u);
  ASSERT_EQ(b.records().size(), 10u);
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(a.records()[i].deal, b.records()[i].deal) << i;
    EXPECT_EQ(a.records()[i].actions, b.records()[i].actions) << i;
  }
}

// Two suits: the same files for one and three threads, and verify accepts them as two-suit
// records only (read as four-suit deals the stored lines move runs of mixed suits).
TEST(LibraryGenerator, TwoSuitFilesAreTheSameWhateverTheJobsAndVerify) {
  testing::useShippedSettings();
  const fs::path root = fs::temp_directory_path() / ("dealgen_spi_d2_" + std::to_string(::getpid()));
  fs::remove_all(root);
  std::vector<std::uint8_t> files[2];
  for (const int jobs : {1, 3}) {
    GenerateOptions o;
    o.rules = RuleSet::SpiderTwoSuits;
    o.perFile = 1;
    o.seed = 7;
    o.jobs = jobs;
    o.outDir = (root / std::to_string(jobs)).string();
    ASSERT_TRUE(LibraryGenerator(o).run());
  }
  for (int f = 0; f < kLibraryFiles; ++f) {
    const std::string stored = VOK::SOLITAIRE::DealLibrary::StoredFileName(logicalFileName(RuleSet::SpiderTwoSuits, f));
    for (int i = 0; i < 2; ++i) {
      std::ifstream in(root / (i == 0 ? "1" : "3") / "SPIDER" / stored, std::ios::binary);
      files[i].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(files[0].empty()) << f;
    EXPECT_EQ(files[0], files[1]) << f;
    const fs::path asFourSuits = root / "1" / "SPIDER" /
                                 VOK::SOLITAIRE::DealLibrary::StoredFileName(logicalFileName(RuleSet::SpiderFourSuits, f));
    fs::copy_file(root / "1" / "SPIDER" / stored, asFourSuits);
  }
  const VerifyReport twoSuits = LibraryVerifier((root / "1").string(), 1).verify(RuleSet::SpiderTwoSuits);
  EXPECT_TRUE(twoSuits.problems.empty()) << twoSuits.problems.front();
  EXPECT_EQ(twoSuits.records, kLibraryFiles);
  const VerifyReport fourSuits = LibraryVerifier((root / "1").string(), 1).verify(RuleSet::SpiderFourSuits);
  EXPECT_EQ(fourSuits.problems.size(), static_cast<std::size_t>(kLibraryFiles));
  fs::remove_all(root);
}

}  // namespace
}  // namespace dealgen
