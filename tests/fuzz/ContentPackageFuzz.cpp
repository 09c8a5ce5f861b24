/*
 * Feeds arbitrary bytes to the package parser and aborts when the result breaks a promise: a
 * refusal carries a reason, an accepted package has a scene.
 */
#include "engine/content/ContentPackage.h"
#include "tests/fuzz/FuzzTarget.h"

// A content package: the zip archive, its package.json and every scene document and template.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = cardolia_fuzz::QuietLog();
  (void)ready;
  const eng::Bytes bytes(data, data + size);
  const eng::ContentPackage::Result result = eng::ContentPackage::parse(bytes);
  if (!result.package) {
    if (result.error.empty()) cardolia_fuzz::Fail("a refused package without a reason");
    return 0;
  }
  if (result.package->scenePaths().empty()) cardolia_fuzz::Fail("a package accepted without a scene");
  // Scenes are keyed by a bare name, neither empty nor holding a slash.
  for (const auto& [name, document] : result.package->scenes())
    if (name.empty() || name.find('/') != std::string::npos) cardolia_fuzz::Fail("a scene named by a path");
  return 0;
}
