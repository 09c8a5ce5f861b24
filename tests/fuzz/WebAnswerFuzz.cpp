/*
 * Runs one input through three readers of web answers in turn, whatever the earlier ones made of
 * it. They share one set of limits and one problem text, and a broken promise ends in Fail.
 */
#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"
#include "tests/fuzz/FuzzTarget.h"
#include "web/JSONRecordReader.h"
#include "web/PromoteCache.h"
#include "web/WebPicture.h"

// The web service's answers: application information, the promoted games (each game's picture
// cache path must stay inside the cache folder) and a downloaded picture.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace VOK::CORE;
  static const bool ready = cardolia_fuzz::QuietLog();
  (void)ready;
  const std::string body(reinterpret_cast<const char*>(data), size);
  const WebLimits limits;
  std::string problem;
  (void)JSONRecordReader::ReadAppInfo(body, limits, problem);
  problem.clear();
  if (const auto list = JSONRecordReader::ReadPromoteList(body, limits, problem); list && list->Data) {
    if (list->Data->Items.size() > limits.maxItems) cardolia_fuzz::Fail("more promoted games than the limit");
    const std::filesystem::path folder = std::filesystem::path(PromoteCache::Folder()).lexically_normal();
    for (const JSONPromoteItem& item : list->Data->Items) {
      const std::string path = PromoteCache::PathOf(item.GameName);
      if (path.empty()) continue;  // refused: no cache file
      // Both paths are normalised so that a ".." step is resolved before the parents are compared:
      // "cache/../x" becomes "x", whose parent is not "cache".
      const std::filesystem::path file = std::filesystem::path(path).lexically_normal();
      if (file.parent_path() != folder) cardolia_fuzz::Fail("a picture cache path outside the cache folder");
    }
  }
  // A reason left by the list reader would hide a picture refused without one.
  problem.clear();
  const auto picture = WebPicture::Decode(eng::Bytes(data, data + size), limits, "fuzz", problem);
  if (!picture && problem.empty()) cardolia_fuzz::Fail("a refused picture without a reason");
  return 0;
}
