#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/automation/AutomationClient.h"

namespace {

// The real binary from process start to its menu's first frame. The splash's 3 s of virtual time
// run as frames of 1/3 s, so the wait itself costs only those few frames; the counters split the
// start (packages copied, deciphered, loaded and their pictures decoded, first splash frame drawn)
// from the rest.
void BM_ProcessStartToMenu(benchmark::State& state) {
  const std::string writable = (std::filesystem::temp_directory_path() / "cardolia_bench_start").string();
  double firstFrame = 0.0, menu = 0.0, rss = 0.0, splashFrames = 0.0;
  for (auto _ : state) {
    std::filesystem::remove_all(writable);
    const auto begin = std::chrono::steady_clock::now();
    app::AutomationClient::Options options;
    options.binary = std::string(CARDOLIA_BINARY_DIR) + "/app/cardolia";
    options.arguments = {"--writable", writable, "--width", "720", "--height", "1280"};
    options.environment = {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
    options.logFile = "/dev/null";
    app::AutomationClient client(options);
    client.send({{"cmd", "advance"}, {"seconds", 0.0}, {"frame", 1.0 / 3.0}});
    const auto first = client.send({{"cmd", "stats"}});
    const auto reached = client.send({{"cmd", "advanceUntil"}, {"target", "menu"}, {"timeout", 10}});
    const auto atMenu = client.send({{"cmd", "stats"}});
    const auto end = std::chrono::steady_clock::now();
    client.send({{"cmd", "quit"}});
    client.finish();
    if (!reached.value("ok", false)) {
      state.SkipWithError("the app did not reach the menu");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    firstFrame += first.value("processMs", 0.0);
    menu += atMenu.value("processMs", 0.0);
    rss += atMenu.value("rssKb", 0.0) / 1024.0;
    splashFrames += atMenu.value("frame", 0.0) - 1.0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_frame_ms"] = firstFrame / n;
  state.counters["menu_frame_ms"] = menu / n;
  state.counters["splash_frames"] = splashFrames / n;
  state.counters["rss_MB"] = rss / n;
  std::filesystem::remove_all(writable);
}
BENCHMARK(BM_ProcessStartToMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
