// dealgen: builds and checks the deal library.
#include <cstdio>
#include <thread>

#include "storage/AppSettings.h"
#include "tools/dealgen/CommandLine.h"
#include "tools/dealgen/LibraryGenerator.h"
#include "tools/dealgen/LibraryVerifier.h"

namespace {

using namespace dealgen;

constexpr char kUsage[] =
    "usage:\n"
    "  dealgen generate --rules sol-d1|sol-d3|spi-d1|spi-d2|spi-d4 [--out data/StreamingAssets] [--files 10] [--per-file 1000]\n"
    "                   [--seed N] [--jobs N] [budget options]\n"
    "  dealgen bench --rules R [--deals 200] [--seed N] [--jobs N] [budget options]\n"
    "  dealgen verify DIR [--rules R] [--per-file N]\n"
    "budget options: --expansions N --shortening N --beam-shortening N (Klondike), --positions N (Spider), --seconds S\n"
    "all commands: --settings data/settings.json (the file-name key)\n";

// Exit code 2 marks a usage error, while 1 stands for a failed run or check or for missing
// settings.
int fail(const std::string& message) {
  std::fprintf(stderr, "dealgen: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Must succeed before library files are named, since the stored names depend on the key. The
// settings are installed globally, so the generator and verifier don't receive them as arguments.
bool loadSettings(CommandLine& args) {
  std::string path = args.text("settings").value_or("data/settings.json");
  VOK::CORE::AppSettings settings = VOK::CORE::AppSettings::Load(path);
  if (settings.KeyName().empty()) {
    std::fprintf(stderr, "dealgen: %s gives no file-name key\n", path.c_str());
    return false;
  }
  VOK::CORE::AppSettings::Install(settings);
  return true;
}

// Serves both generate and bench. They share one option list, so --deals is accepted by generate
// and --out by bench, where each has no effect.
int generate(CommandLine& args, bool bench) {
  args.checkKnown({"rules", "out", "files", "per-file", "seed", "jobs", "deals", "expansions", "shortening", "beam-shortening",
                   "positions", "seconds", "settings"});
  // A missing --rules becomes the empty string, which matches no option and so gives the same
  // message as an unknown name.
  auto rules = parseRuleSet(args.text("rules").value_or(""));
  if (!rules) return fail("--rules must be one of " + ruleSetChoices());
  GenerateOptions o;
  o.rules = *rules;
  o.files = static_cast<int>(args.integer("files", kLibraryFiles));
  o.perFile = static_cast<int>(args.integer("per-file", kDealsPerFile));
  o.seed = static_cast<std::uint64_t>(args.integer("seed", static_cast<std::int64_t>(ruleSetInfo(*rules).seed)));
  // hardware_concurrency() may return 0 when the count is unknown, hence the floor of one job.
  o.jobs = static_cast<int>(args.integer("jobs", std::max(1u, std::thread::hardware_concurrency())));
  // A deal count of 0 goes with generate; bench sets the count and leaves the output folder empty.
  o.benchDeals = bench ? static_cast<int>(args.integer("deals", 200)) : 0;
  o.outDir = bench ? "" : args.text("out").value_or("data/StreamingAssets");
  o.budget.klondikeExpansions = args.integer("expansions", 0);
  o.budget.klondikeShortening = args.integer("shortening", -1);
  o.budget.klondikeBeamShortening = args.integer("beam-shortening", -1);
  o.budget.spiderPositions = static_cast<std::uint64_t>(args.integer("positions", 0));
  o.budget.seconds = args.real("seconds", 0);
  // Looked at only after every option has been read, and before any settings are loaded or work
  // begins. Just the first error is shown.
  if (!args.errors().empty()) return fail(args.errors().front());
  // The upper limit on files matches the verifier, which visits file numbers 0 to kLibraryFiles -
  // 1 and would never look at a higher one.
  if (o.jobs < 1 || o.files < 1 || o.files > kLibraryFiles || o.perFile < 1) return fail("bad --jobs, --files or --per-file");
  if (!loadSettings(args)) return 1;
  return LibraryGenerator(o).run() ? 0 : 1;
}

int verify(CommandLine& args) {
  args.checkKnown({"rules", "per-file", "settings"});
  // The words include the command itself, so two words mean "verify" and the folder, which is
  // words()[1] below.
  if (args.words().size() != 2) return fail("verify wants the streaming-assets folder");
  // The default 0 switches off the record-count check, so a library built with another --per-file
  // value passes without the option.
  int perFile = static_cast<int>(args.integer("per-file", 0));
  // Starts with every rule set and is narrowed to one when --rules is given.
  std::vector<RuleSet> sets(kAllRuleSets.begin(), kAllRuleSets.end());
  if (auto name = args.text("rules")) {
    auto one = parseRuleSet(*name);
    if (!one) return fail("--rules must be one of " + ruleSetChoices());
    sets = {*one};
  }
  if (!args.errors().empty()) return fail(args.errors().front());
  if (!loadSettings(args)) return 1;
  // Summed over all rule sets, so a problem in the first doesn't keep the others from being
  // checked, yet still makes the exit code 1.
  int problems = 0;
  for (RuleSet rules : sets) {
    VerifyReport report = LibraryVerifier(args.words()[1], perFile).verify(rules);
    for (const std::string& p : report.problems) std::printf("BAD %s\n", p.c_str());
    problems += static_cast<int>(report.problems.size());
    std::printf("%s: %d files, %d records, %zu problems\n", ruleSetInfo(rules).option, report.files, report.records,
                report.problems.size());
  }
  return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine args(argc, argv);
  // Checked first because the next line reads words()[0].
  if (args.words().empty()) return fail("no command");
  const std::string& command = args.words()[0];
  if (command == "generate") return generate(args, false);
  if (command == "bench") return generate(args, true);
  if (command == "verify") return verify(args);
  return fail("unknown command " + command);
}
