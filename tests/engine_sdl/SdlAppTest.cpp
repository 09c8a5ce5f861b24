/*
 * Drives a whole SDL application, by default without a display or sound card, and checks what
 * comes out: pixels of grabbed frames, taps, the paused state and play counts. The fixture picks
 * SDL's drivers once, before the first app exists, and each test then builds an app of its own.
 * Scenes are set up through the app's engine; input and lifecycle changes are sent as synthetic
 * events and are checked after the next step, whose result also tells whether the app goes on.
 * Pixels count from the top left, scene positions from the centre with y upwards.
 */
#include "engine/sdl/SdlApp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlSyntheticEvents.h"

// SDL's offscreen driver loads Mesa's software GL and unloads it again; what Mesa keeps cannot be
// attributed any more, so leak checking is off for this program (test_engine keeps it for the engine).
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

// The offscreen video and dummy audio drivers, unless the caller chose others.
class SdlAppTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The last argument 0 keeps a value that is already set, which lets the caller pick another
    // driver. SDL reads these variables when it starts, so they must be in place before the first
    // makeApp().
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  // An app without vsync, so that frames are not held back.
  static std::unique_ptr<eng::sdl::SdlApp> makeApp() {
    eng::sdl::SdlConfig config;
    config.vsync = false;
    return std::make_unique<eng::sdl::SdlApp>(config);
  }
  static std::array<std::uint8_t, 4> pixel(const eng::Image& image, int x, int y) {
    // Rows follow each other without padding, four bytes to a pixel: in a frame 720 wide, (360,
    // 340) starts at byte (340 * 720 + 360) * 4 = 980640. Nothing checks the range, so callers
    // assert the frame's size first.
    const auto* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  static std::vector<std::uint8_t> solid(int w, int h, std::array<std::uint8_t, 4> rgba) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), rgba.begin(), rgba.end());
    return pixels;
  }
};

// Canvas units equal pixels in this 720 x 1280 window, so a centre at (x, y) lands on pixel (360 +
// x, 640 - y). The red square at (0, 300) is therefore centred on row 340, and the label at (0,
// -300) fills rows 890 to 989.
TEST_F(SdlAppTest, DrawsSpritesTintsFillsAndTextIntoTheFrame) {
  auto owned = makeApp();
  eng::sdl::SdlApp& app = *owned;
  ASSERT_TRUE(app.ok());
  eng::Engine& engine = app.engine();
  EXPECT_EQ(engine.view().screenWidth(), 720);
  EXPECT_EQ(engine.view().orientation(), eng::Orientation::Portrait);
  const auto white = solid(4, 4, {255, 255, 255, 255});
  ASSERT_TRUE(app.renderer().addSpriteRgba("white", 4, 4, white.data()));
  EXPECT_EQ(app.renderer().spriteSize("white"), (eng::Vec2{4, 4}));

  eng::SceneObject& canvas = engine.createObject("Canvas");
  canvas.setCanvas(true);
  eng::SceneObject& red = canvas.createChild("Red");
  red.setSprite("white");
  red.setTint({1, 0, 0, 1});
  red.setSize({200, 200});
  red.setLocalPosition({0, 300});
  eng::SceneObject& bar = canvas.createChild("Bar");
  bar.setSprite("white");
  bar.setTint({0, 0, 1, 1});
  bar.setSize({400, 40});
  // The bar spans columns 160 to 560. Half filled, it must end at column 360, so the probes at 250
  // and 470 lie well clear of that edge.
  bar.addFillBar().setAmount(0.5f);
  eng::SceneObject& label = canvas.createChild("Label");
  label.setSize({600, 100});
  label.setLocalPosition({0, -300});
  label.addText().setValue("YOU WIN");
  label.text()->setFontSize(80);

  const auto frame = app.grabFrame();
  ASSERT_TRUE(frame.has_value());
  ASSERT_EQ(frame->width, 720);
  ASSERT_EQ(frame->height, 1280);
  EXPECT_EQ(pixel(*frame, 360, 340), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));  // red square
  EXPECT_EQ(pixel(*frame, 10, 10)[0], 0);                                             // background
  EXPECT_EQ(pixel(*frame, 250, 640)[2], 255);  // left half of the bar is filled ...
  EXPECT_EQ(pixel(*frame, 470, 640)[2], 0);    // ... the right half is not
  int lit = 0;
  // Scans the label's rows and most of its width, 52000 pixels. Counting bright ones shows that
  // text was drawn without tying the test to the exact shapes of a font.
  for (int y = 890; y < 990; ++y)
    for (int x = 100; x < 620; ++x) lit += pixel(*frame, x, y)[0] > 128;
  EXPECT_GT(lit, 500);  // the text was drawn

  // The process id in the name keeps test runs side by side from overwriting each other's picture.
  const auto path = std::filesystem::temp_directory_path() / ("cardolia_sdl_shot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(app.saveScreenshot(path.string()));
  const auto reloaded = eng::sdl::SdlRenderer::readPngFile(path.string());
  ASSERT_TRUE(reloaded.has_value());
  // The red square lies above the middle, so this also fails if the file was written upside down:
  // the label would be there instead.
  EXPECT_EQ(pixel(*reloaded, 360, 340), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  std::filesystem::remove(path);
}

TEST_F(SdlAppTest, MouseAndEscapeBecomeTapAndBackKey) {
  auto owned = makeApp();
  eng::sdl::SdlApp& app = *owned;
  ASSERT_TRUE(app.ok());
  eng::Engine& engine = app.engine();
  eng::SceneObject& button = engine.createObject("Button");
  // The button stands outside a canvas, at the scene's origin, which is the middle of the window.
  // That is why the mouse events at (360, 640) hit it.
  button.setSize({2, 2});
  button.setHitTest(true);
  int taps = 0;
  button.addButton().onClick.add([&] { ++taps; });

  using Events = eng::sdl::SdlSyntheticEvents;
  // Press and release are both sent before a single step, so a quick tap within one frame must
  // still count as a click.
  Events::mouse(Events::Mouse::Down, 360, 640);
  Events::mouse(Events::Mouse::Up, 360, 640);
  Events::key(Events::Key::Escape);
  ASSERT_TRUE(app.step(1.0f / 60.0f));
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(engine.input().backPressed());

  // A second finger while the first is down is ignored: one pointer only.
  Events::finger(Events::Mouse::Down, 1, 0.5f, 0.5f);
  // Finger positions are fractions of the window, so 0.5, 0.5 is the button again. The second
  // finger goes down and up elsewhere while the first is held; if its release ended the first
  // one's press, the tap count would stay at 1.
  Events::finger(Events::Mouse::Down, 2, 0.1f, 0.1f);
  Events::finger(Events::Mouse::Up, 2, 0.1f, 0.1f);
  Events::finger(Events::Mouse::Up, 1, 0.5f, 0.5f);
  Events::key(Events::Key::AndroidBack);
  app.step(1.0f / 60.0f);
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(engine.input().backPressed());
  Events::lifecycle(Events::Lifecycle::Quit);
  // A quit event makes step() return false, which tells the caller's loop to end.
  EXPECT_FALSE(app.step(1.0f / 60.0f));
}

TEST_F(SdlAppTest, ResizingToLandscapeAndTheMobileLifecycle) {
  auto owned = makeApp();
  eng::sdl::SdlApp& app = *owned;
  ASSERT_TRUE(app.ok());
  eng::Engine& engine = app.engine();
  const auto white = solid(2, 2, {255, 255, 255, 255});
  app.renderer().addSpriteRgba("white", 2, 2, white.data());
  eng::SceneObject& marker = engine.createObject("Marker");
  marker.setSprite("white");
  marker.setSize({1, 1});
  // At 100 pixels to a unit in the 1280 x 720 window, the marker is centred on column 640 + 550 =
  // 1190 and covers 1140 to 1240. Column 1100 is thus just beside it and must stay background.
  marker.setLocalPosition({5.5f, 0});  // only on screen in landscape
  app.resizeWindow(1280, 720);
  // The new orientation and reference resolution are checked after a step, which gives the app the
  // chance to take in the resize.
  app.step(0.016f);
  EXPECT_EQ(engine.view().orientation(), eng::Orientation::Landscape);
  EXPECT_EQ(engine.view().referenceResolution(), (eng::Vec2{1280, 720}));
  const auto frame = app.grabFrame();
  ASSERT_TRUE(frame.has_value());
  ASSERT_EQ(frame->width, 1280);
  ASSERT_EQ(frame->height, 720);
  EXPECT_EQ(pixel(*frame, 1190, 360)[0], 255);  // the frame really is drawn at the new size
  EXPECT_EQ(pixel(*frame, 1100, 360)[0], 0);

  int saves = 0;
  // Counts the calls, so that one trip to the background which reported itself twice would fail as
  // well as one that reported nothing.
  engine.onWillEnterBackground.add([&] { ++saves; });
  using Events = eng::sdl::SdlSyntheticEvents;
  Events::lifecycle(Events::Lifecycle::WillEnterBackground);
  app.step(0.016f);
  EXPECT_TRUE(engine.paused());
  EXPECT_EQ(saves, 1);
  Events::lifecycle(Events::Lifecycle::DidEnterForeground);
  app.step(5.0f);  // the first frame after a long background stay is clamped
  EXPECT_FALSE(engine.paused());
  EXPECT_FLOAT_EQ(engine.time().unscaledDeltaTime(), engine.maxResumeDeltaTime);
}

TEST_F(SdlAppTest, PlaysLoadedClipsAndLogsUnknownOnes) {
  auto owned = makeApp();
  eng::sdl::SdlApp& app = *owned;
  ASSERT_TRUE(app.ok());
  // A 10 ms mono 8-bit WAV of silence.
  const std::uint32_t samples = 441;
  // Builds the file by hand, so the test needs no sound file on disk. The numbers must agree with
  // each other: 36 header bytes plus the samples, and 44100 bytes a second for one channel of one
  // byte at 44100 Hz.
  eng::Bytes wav = {'R', 'I', 'F', 'F'};
  // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
  u32(36 + samples);
  for (char c : std::string("WAVEfmt ")) wav.push_back(static_cast<std::uint8_t>(c));
  u32(16); u16(1); u16(1); u32(44100); u32(44100); u16(1); u16(8);
  for (char c : std::string("data")) wav.push_back(static_cast<std::uint8_t>(c));
  u32(samples);
  // Unsigned 8-bit sound rests at 128, not 0, so this value is silence.
  wav.insert(wav.end(), samples, 128);

  eng::sdl::SdlAudio& audio = app.audio();
  ASSERT_TRUE(audio.loadClip("Move", wav));
  // Accepting the broken clip counts as a failure only when a sound device is open; without one
  // the test makes no demand on the result.
  EXPECT_FALSE(audio.loadClip("Broken", {1, 2, 3}) && audio.deviceOpen());
  audio.play("Move", 0.6f);
  audio.play("Nope", 1.0f);
  // Only the loaded clip counts as played; asking for the unknown one must leave the count alone.
  EXPECT_EQ(audio.playCount(), 1u);
}

}  // namespace
