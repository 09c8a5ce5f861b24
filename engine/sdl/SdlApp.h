#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Image.h"
#include "engine/sdl/SdlConfig.h"

namespace eng::sdl {

class SdlAudio;
class SdlRenderer;

// The real application shell around an Engine: an SDL window (resizable, high-DPI aware,
// landscape whenever it is wider than tall), its renderer, SDL_mixer sound, and the event pump.
// Runs unchanged under SDL_VIDEODRIVER=offscreen and SDL_AUDIODRIVER=dummy.
//   eng::sdl::SdlApp app;
//   if (!app.ok()) return 1;
//   app.engine().scenes().add(...); app.engine().loadScene("splash");
//   return app.run();
class SdlApp {
 public:
  // http: the HTTP port to use; without one every request fails at once (offline).
  explicit SdlApp(SdlConfig config = {}, std::unique_ptr<HttpClient> http = nullptr);
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // False, after a log line, when SDL, the window or the renderer could not be set up.
  bool ok() const;
  Engine& engine();
  SdlRenderer& renderer();
  SdlAudio& audio();

  // Handles the pending SDL events, then runs one engine frame of dt seconds (none while the
  // app is in the background). False once the app should end.
  bool step(float dt);
  // The same, idleDt of dt being time slept with nothing due (not clamped as a hitch).
  bool step(float dt, float idleDt);
  // Runs frames on the real clock until quit (window closed or Engine::quit()). Returns 0.
  // Frames that would show the same picture are not drawn, and while nothing is due the loop
  // sleeps until the next input event or timed wake.
  int run();
  // Draws one more frame (of 0 s) and returns its pixels, or saves them as a PNG.
  std::optional<Image> grabFrame();
  bool saveScreenshot(const std::string& path);
  void resizeWindow(int width, int height);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng::sdl
