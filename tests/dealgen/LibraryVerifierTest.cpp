/*
 * Generates a small draw-three library in a temporary folder, damages one file at a time and
 * checks that the verifier reports just that fault, with its file and record. SetUp installs the
 * settings before it writes the library, and file() needs them too for the stored names. A last
 * test compares the records of two generators that differ in their number of jobs.
 */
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

// One deal per file and small search budgets keep a run short; the fixed seed makes each call
// describe the same deals.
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
  // These members are public because the tamper lambdas, compiled inside a derived test class,
  // reach them through a TamperedLibrary reference, which protected access would forbid.
  void SetUp() override {
    testing::useShippedSettings();
    // The process id keeps test processes that run side by side out of each other's folder.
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
    // The 1 is the number of records expected in each file and has to match perFile.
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
         // Byte 53 holds the number of steps and byte 54 the first of them. Lowering the count
         // along with the removed byte keeps the record well formed, so the replay finds the fault
         // and not the reader.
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
         // 40 bytes end inside the record, unlike the empty file below, which counts as zero
         // records.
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
    // SetUp wipes and regenerates the folder, so the damage of one case cannot add a problem to
    // the next.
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

}  // namespace
}  // namespace dealgen
