#include "engine/sdl/SdlApp.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/ports/FakeHttpClient.h"
#include "engine/ports/SeededRandom.h"
#include "engine/ports/SteadyClock.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlEvents.h"
#include "engine/sdl/SdlRenderer.h"

namespace eng::sdl {
namespace {

// The longest sleep between two frames with nothing due, so that a change no event reports
// (the network coming back) is seen within it.
constexpr double kLongestSleep = 1.0;

}  // namespace

struct SdlApp::Impl {
  SdlConfig config;
  bool sdlUp = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  bool vsync = false;
  SdlRenderer* renderer = nullptr;
  SdlAudio* audio = nullptr;
  Clock* clock = nullptr;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<SdlEvents> events;

  bool open(std::unique_ptr<HttpClient> http);
  void close();
  bool pump();
  // Seconds between two frames when presenting does not wait for the display.
  double frameInterval() const;
  // Sleeps until an event arrives (and handles it) or seconds pass; false when the app should end.
  bool waitForEvent(double seconds);
};

bool SdlApp::Impl::open(std::unique_ptr<HttpClient> http) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    log(std::string("SDL could not start: ") + SDL_GetError());
    return false;
  }
  sdlUp = true;
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) log(std::string("Fonts unavailable: ") + TTF_GetError());
  window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                            config.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    log(std::string("Window could not be made: ") + SDL_GetError());
    return false;
  }
  // The offscreen driver's GL surface keeps its first size, so it draws in software there.
  const bool offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
  // Nothing is shown there, so the software renderer's frame stays in memory rather than being
  // handed to a GL texture every frame.
  if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!config.renderDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, config.renderDriver.c_str());
  if (!offscreen || !config.renderDriver.empty()) {
    sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  }
  if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer) {
    log(std::string("Renderer could not be made: ") + SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  vsync = SDL_GetRendererInfo(sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;

  EnginePorts ports;
  auto renderer = std::make_unique<SdlRenderer>(
      sdlRenderer, config.spriteFolder,
      SdlRenderer::Fonts{config.fontName, config.boldFontName, config.font, config.boldFont});
  auto audioPort = std::make_unique<SdlAudio>();
  auto clockPort = std::make_unique<SteadyClock>();
  this->renderer = renderer.get();
  audio = audioPort.get();
  clock = clockPort.get();
  ports.renderer = std::move(renderer);
  ports.audio = std::move(audioPort);
  ports.random = std::make_unique<SeededRandom>(static_cast<std::uint32_t>(SDL_GetTicks()));
  ports.device = std::make_unique<SdlDevice>(config.info);
  if (!http) {
    auto offline = std::make_unique<FakeHttpClient>();
    offline->setReachable(false);
    http = std::move(offline);
  }
  ports.http = std::move(http);
  ports.clock = std::move(clockPort);
  engine = std::make_unique<Engine>(std::move(ports));
  events = std::make_unique<SdlEvents>(window, sdlRenderer, *engine);
  events->updateScreenSize();
  return true;
}

void SdlApp::Impl::close() {
  events.reset();
  engine.reset();  // its renderer and audio go first, while SDL is still up
  if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
  if (window) SDL_DestroyWindow(window);
  sdlRenderer = nullptr;
  window = nullptr;
  if (sdlUp) {
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
  }
  sdlUp = false;
}

bool SdlApp::Impl::pump() {
  SDL_Event event;
  bool running = true;
  while (SDL_PollEvent(&event)) running = events->handle(event) && running;
  return running && !engine->quitRequested();
}

SdlApp::SdlApp(SdlConfig config, std::unique_ptr<HttpClient> http) : impl_(std::make_unique<Impl>()) {
  impl_->config = std::move(config);
  if (!impl_->open(std::move(http))) impl_->close();
}

SdlApp::~SdlApp() { impl_->close(); }

bool SdlApp::ok() const { return impl_->engine != nullptr; }
Engine& SdlApp::engine() { return *impl_->engine; }
SdlRenderer& SdlApp::renderer() { return *impl_->renderer; }
SdlAudio& SdlApp::audio() { return *impl_->audio; }

bool SdlApp::step(float dt) { return step(dt, 0.0f); }

bool SdlApp::step(float dt, float idleDt) {
  if (!ok()) return false;
  if (!impl_->pump()) return false;
  impl_->engine->frame(dt, idleDt);
  return !impl_->engine->quitRequested();
}

double SdlApp::Impl::frameInterval() const {
  if (config.frameRateCap > 0) return 1.0 / config.frameRateCap;
  SDL_DisplayMode mode;
  const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetCurrentDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.refresh_rate > 0) {
    return 1.0 / mode.refresh_rate;
  }
  return 1.0 / 60.0;
}

bool SdlApp::Impl::waitForEvent(double seconds) {
  // Whole milliseconds, rounded up, so that a routine's wait is over when the loop wakes.
  const int ms = static_cast<int>(std::ceil(std::min(seconds, kLongestSleep) * 1000.0));
  if (ms <= 0) return true;
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, ms)) return true;
  return events->handle(event);
}

int SdlApp::run() {
  if (!ok()) return 1;
  Engine& engine = *impl_->engine;
  Clock& clock = *impl_->clock;
  // A frame that would show what the window already shows is not drawn; the loop then sleeps
  // until an input event or the engine's next timed wake (see Engine::idleSeconds).
  engine.setSkipUnchangedFrames(true);
  double last = clock.seconds();
  double idle = 0.0;  // of the time since the last frame, what was slept because nothing was due
  for (;;) {
    if (engine.paused()) {
      // In the background: sleep until an event (the return to the foreground) arrives.
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, 100) && !impl_->events->handle(event)) break;
      continue;
    }
    const double now = clock.seconds();
    if (!step(static_cast<float>(now - last), static_cast<float>(idle))) break;
    last = now;
    idle = 0.0;
    const double due = engine.idleSeconds();
    const double spent = clock.seconds() - now;
    if (due > 0.0) {
      const double before = clock.seconds();
      if (!impl_->waitForEvent(due - spent)) break;
      idle = clock.seconds() - before;
    } else if (!engine.lastFrameChanged()) {
      // Nothing was presented, so nothing waited for the display: keep its pace, waking on input.
      if (!impl_->waitForEvent(impl_->frameInterval() - spent)) break;
    } else if (!impl_->vsync && spent < impl_->frameInterval()) {
      SDL_Delay(static_cast<Uint32>((impl_->frameInterval() - spent) * 1000.0));
    }
  }
  return 0;
}

std::optional<Image> SdlApp::grabFrame() {
  if (!ok()) return std::nullopt;
  std::optional<Image> grabbed;
  impl_->engine->requestRedraw();
  impl_->renderer->captureNextFrame([&grabbed](const Image* frame) {
    if (frame) grabbed = *frame;
  });
  impl_->engine->frame(0.0f);
  impl_->renderer->captureNextFrame(nullptr);
  return grabbed;
}

bool SdlApp::saveScreenshot(const std::string& path) {
  const auto frame = grabFrame();
  return frame && SdlRenderer::writePngFile(*frame, path);
}

void SdlApp::resizeWindow(int width, int height) {
  if (!ok()) return;
  SDL_SetWindowSize(impl_->window, width, height);
  impl_->events->updateScreenSize();
}

}  // namespace eng::sdl
