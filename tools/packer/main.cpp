// packer --content DIR --name NAME --settings FILE --art DIR --fonts DIR --out DIR [--stamp FILE]
// Builds the content package NAME from DIR (package.json, scenes/, templates/) and the generated
// art, enciphers it with the keys of the settings file and writes it to DIR under its stored name.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "storage/AppSettings.h"
#include "tools/packer/ArtManifest.h"
#include "tools/packer/PackageBuilder.h"
#include "tools/packer/PackageSpec.h"
#include "tools/packer/PackedFile.h"

namespace {

// The accepted options. --stamp is the optional one; a new mandatory option has to be added both
// here and to the required list in parseOptions.
const char* const kOptions[] = {"--content", "--name", "--settings", "--art", "--fonts", "--out", "--stamp"};

// Reads the arguments as pairs of option and value; when an option is repeated, the last value
// wins.
bool parseOptions(int argc, char** argv, std::map<std::string, std::string>& options) {
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  // The program name plus complete pairs gives an odd count, 13 for the six required options. An
  // even count means a word without its partner.
  if (argc % 2 == 0) return false;
  for (const auto& [key, value] : options) {
    if (std::find(std::begin(kOptions), std::end(kOptions), key) == std::end(kOptions)) return false;
  }
  for (const char* required : {"--content", "--name", "--settings", "--art", "--fonts", "--out"}) {
    if (!options.count(required)) return false;
  }
  return true;
}

// Returns the exit code 1 so that callers can report and leave in one statement; wrong usage exits
// with 2 instead.
int fail(const std::string& name, const std::string& message) {
  std::cerr << "packer: package " << name << ": " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  if (!parseOptions(argc, argv, options)) {
    std::cerr << "usage: packer --content DIR --name NAME --settings FILE --art DIR --fonts DIR --out DIR [--stamp FILE]\n";
    return 2;
  }
  // The reference stays valid while later lookups use the map, because std::map doesn't move its
  // elements.
  const std::string& name = options["--name"];
  std::string error;
  const auto contents = packer::PackageSpec::load(options["--content"] + "/package.json", error);
  if (!contents) return fail(name, error);
  const auto art = packer::ArtManifest::load(options["--art"], error);
  if (!art) return fail(name, error);
  const auto settings = VOK::CORE::AppSettings::Load(options["--settings"]);
  if (!settings.IsComplete()) return fail(name, "the settings file " + options["--settings"] + " is incomplete");

  // The builder receives a pointer into the local art manifest, which lives until main returns.
  auto built = packer::PackageBuilder::build({options["--content"], name, options["--fonts"], &*art}, *contents);
  if (!built.archive) return fail(name, built.error);
  const std::string stored = packer::PackedFile::storedName(settings.KeyName(), name);
  const std::string path = options["--out"] + "/" + stored;
  // An empty stored name would leave a path with no file name, so the short-circuit skips the
  // write. The same test then selects the message, as write has set no error in that case.
  if (stored.empty() || !packer::PackedFile::write(std::move(*built.archive), settings.KeyData(), path, error)) {
    return fail(name, stored.empty() ? "the name key is empty" : error);
  }
  // Reached after the package is in place, so a failed run doesn't write the stamp.
  if (options.count("--stamp")) std::ofstream(options["--stamp"]) << stored << "\n";
  std::cout << "Packed " << name << " (" << built.summary << ") into " << path << "\n";
  return 0;
}
