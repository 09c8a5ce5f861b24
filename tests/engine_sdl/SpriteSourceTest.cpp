/*
 * Checks how the renderer gets pictures by name from a callback and when it asks for them: not
 * before a sprite shows, again after it is forgotten or drawn much larger, and without stopping
 * the frames when a picture is bad. The fixture's callback looks in `pictures_` and counts its
 * calls in `asked_`; tests fill the map, put a square on screen and compare the counts, the log
 * and grabbed pixels. The sprite folder and font files point nowhere, so what is drawn comes from
 * the callback or from data a test adds itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// A file that cannot be opened gives empty bytes and no error.
eng::Bytes readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return eng::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A PNG of the given size, its left half one colour and its right half another.
eng::Bytes png(int width, int height, Rgba left, Rgba right) {
  eng::Image image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // With an odd width the middle column belongs to the right half.
      const Rgba& p = x < width / 2 ? left : right;
      image.pixels.insert(image.pixels.end(), p.begin(), p.end());
    }
  // writePngFile() needs a path, so the picture takes a detour through a file named after this
  // process, removed again before the next call uses the same name.
  const auto path = std::filesystem::temp_directory_path() / ("cardolia_sprite_" + std::to_string(::getpid()) + ".png");
  EXPECT_TRUE(eng::sdl::SdlRenderer::writePngFile(image, path.string()));
  auto bytes = readBytes(path.string());
  std::filesystem::remove(path);
  return bytes;
}

Rgba pixel(const eng::Image& image, int x, int y) {
  const auto* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// Each test gets a new app and empty maps, so counts and remembered textures do not carry over.
class SpriteSourceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  void SetUp() override {
    eng::sdl::SdlConfig config;
    config.vsync = false;
    config.spriteFolder = "/nonexistent";
    // With the font files missing, a text can be drawn only after a test adds a font.
    config.font = config.boldFont = "/nonexistent/font.ttf";
    app_ = std::make_unique<eng::sdl::SdlApp>(config);
    ASSERT_TRUE(app_->ok());
    app_->renderer().setSpriteSource([this](const std::string& name) -> const eng::Bytes* {
      // Counts requests for unknown names too. The pointer returned leads into the map, where
      // adding other pictures does not move it; replacing or erasing that entry does change what
      // it leads to.
      ++asked_[name];
      auto it = pictures_.find(name);
      return it == pictures_.end() ? nullptr : &it->second;
    });
  }
  // A square of the sprite, side canvas units, at the centre of the canvas.
  eng::SceneObject& show(const std::string& sprite, float side) {
    // Each call makes another canvas; the square's parent() leads back to it for removal.
    eng::SceneObject& canvas = app_->engine().createObject("Canvas");
    canvas.setCanvas(true);
    eng::SceneObject& square = canvas.createChild("Square");
    square.setSprite(sprite);
    square.setSize({side, side});
    return square;
  }

  std::unique_ptr<eng::sdl::SdlApp> app_;
  std::map<std::string, eng::Bytes> pictures_;
  std::map<std::string, int> asked_;
};

TEST_F(SpriteSourceTest, APictureIsDecodedWhenFirstDrawnAndMadeAgainWhenItChanges) {
  pictures_["flag"] = png(40, 40, kRed, kBlue);
  EXPECT_EQ(app_->renderer().spriteSize("flag"), (eng::Vec2{40, 40}));  // from the header alone
  show("flag", 400);
  auto frame = app_->grabFrame();
  ASSERT_TRUE(frame);
  // The square covers columns 160 to 560 and its colours meet at 360, so these two probes lie in
  // the middle of each half.
  EXPECT_EQ(pixel(*frame, 260, 640), kRed);
  EXPECT_EQ(pixel(*frame, 460, 640), kBlue);
  // Takes the count as it stands, since how often a first draw asks is left open; what matters is
  // that a further step adds nothing.
  const int asked = asked_["flag"];
  app_->step(0.016f);
  EXPECT_EQ(asked_["flag"], asked);  // kept as a texture

  pictures_["flag"] = png(40, 40, kGreen, kGreen);
  // New bytes in the map are not noticed by themselves, as the unchanged count above shows.
  // Forgetting the name makes the renderer ask again.
  app_->renderer().forgetSprites({"flag"});
  frame = app_->grabFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(pixel(*frame, 260, 640), kGreen);
}

TEST_F(SpriteSourceTest, ASpriteThatShowsNothingIsNotDecodedUntilItShows) {
  struct Case {
    const char* name;
    eng::Vec2 position, scale;
  };
  // The screen reaches 360 units to the side and 640 down from the centre. The 400-unit square at
  // x 900 starts at 700, and the one at y -1000 ends at -800, so both are wholly outside.
  const std::vector<Case> cases = {{"under a zero scale", {0, 0}, {0, 0}},
                                   {"flattened to a line", {0, 0}, {1, 0}},
                                   {"right of the screen", {900, 0}, {1, 1}},
                                   {"below the screen", {0, -1000}, {1, 1}}};
  for (const Case& c : cases) {
    // A name of its own for each case keeps a texture from an earlier case from hiding a request.
    const std::string name = std::string("hidden ") + c.name;
    pictures_[name] = png(40, 40, kRed, kBlue);
    eng::SceneObject& square = show(name, 400);
    square.setLocalPosition(c.position);
    square.setLocalScale(c.scale);
    app_->step(0.016f);
    EXPECT_EQ(asked_[name], 0) << c.name;
    // The same object is brought into view, which shows that skipping it was not remembered as a
    // failure.
    square.setLocalPosition({0, 0});
    square.setLocalScale({1, 1});
    const auto frame = app_->grabFrame();
    ASSERT_TRUE(frame);
    EXPECT_GT(asked_[name], 0) << c.name;
    EXPECT_EQ(pixel(*frame, 260, 640), kRed) << c.name;
    // Removes the canvas with its square, so that it does not lie under the next case's picture.
    square.parent()->destroy();
    app_->step(0.016f);
  }
}

TEST_F(SpriteSourceTest, ALargePictureDrawnSmallKeepsItsSizeAndItsColours) {
  pictures_["big"] = png(1024, 1024, kRed, kBlue);
  show("big", 100);
  const auto frame = app_->grabFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(pixel(*frame, 330, 640), kRed);
  EXPECT_EQ(pixel(*frame, 390, 640), kBlue);
  // The size reported is the picture's own, even after it was drawn at a tenth of it; layout that
  // relies on it must not change with the size drawn.
  EXPECT_EQ(app_->renderer().spriteSize("big"), (eng::Vec2{1024, 1024}));
}

TEST_F(SpriteSourceTest, ADrawLargerThanTheTextureDecodesAgainOrKeepsTheTextureItHas) {
  pictures_["big"] = png(2048, 2048, kRed, kBlue);
  eng::SceneObject& square = show("big", 100);
  app_->step(0.016f);
  // The count after the small draw is the baseline: growing from 100 to 700 units must ask for the
  // picture once more.
  const int asked = asked_["big"];
  square.setSize({700, 700});
  app_->step(0.016f);
  EXPECT_GT(asked_["big"], asked);  // decoded again, larger

  // With the entry gone the callback returns null, so the still larger draw cannot be served. The
  // texture from the 700-unit draw has to be stretched instead, and a log line must name the
  // sprite.
  pictures_.erase("big");
  square.setSize({1200, 1200});
  // Capturing starts only now, so the line looked for cannot stem from the earlier draws.
  eng::ScopedLogCapture log;
  const auto frame = app_->grabFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(pixel(*frame, 100, 640), kRed);
  EXPECT_EQ(pixel(*frame, 620, 640), kBlue);
  EXPECT_TRUE(log.contains("Sprite big"));
}

TEST_F(SpriteSourceTest, ACorruptOrMissingPictureIsLoggedOnceAndFramesGoOn) {
  // Starts like a PNG and then breaks off, so looking at the first bytes alone would not reject
  // it.
  pictures_["junk"] = {0x89, 'P', 'N', 'G', 1, 2, 3};
  eng::ScopedLogCapture log;
  show("junk", 400);
  eng::SceneObject& lost = app_->engine().createObject("Lost");  // on the screen, so it is drawn
  lost.setSprite("lost");
  lost.setSize({1, 1});
  for (int i = 0; i < 3; ++i) app_->step(0.016f);
  EXPECT_TRUE(app_->grabFrame());
  EXPECT_FALSE(app_->renderer().spriteSize("junk"));
  int junkLines = 0;
  for (const auto& line : log.lines()) junkLines += line.find("Sprite junk") != std::string::npos;
  // Three steps, a grabbed frame and a size query all met the bad picture, yet only one line may
  // appear: the failure has to be remembered, or the log would fill with every frame.
  EXPECT_EQ(junkLines, 1);
  EXPECT_TRUE(log.contains("Sprite lost"));
}

// The first frame is compared with one after several unchanged steps, by which time a scaled copy
// may have replaced scaling on each draw. The loops cover exactly the 300 x 300 square around
// (360, 640).
TEST_F(SpriteSourceTest, ASteadyScaledSpriteLooksTheSameFromItsScaledCopy) {
  pictures_["flag"] = png(64, 64, kRed, kBlue);
  show("flag", 300);
  const auto first = app_->grabFrame();
  for (int i = 0; i < 3; ++i) app_->step(0.016f);
  const auto later = app_->grabFrame();
  ASSERT_TRUE(first && later);
  int differing = 0;
  for (int y = 490; y < 790; ++y)
    for (int x = 210; x < 510; ++x) differing += pixel(*first, x, y) != pixel(*later, x, y);
  // Allows fewer than 900 of the 90000 pixels to differ, the area of three columns, which leaves
  // room for the line where the colours meet.
  EXPECT_LT(differing, 300 * 3);  // at most a seam of a pixel or so
  EXPECT_EQ(pixel(*later, 240, 640), kRed);
  EXPECT_EQ(pixel(*later, 480, 640), kBlue);
}

TEST_F(SpriteSourceTest, APictureDrawnWithinAPixelOfItsSizeIsCopiedPixelForPixel) {
  std::vector<std::uint8_t> stripes;
  for (int i = 0; i < 8 * 8; ++i) {
    // The width is even, so each row starts black and the odd columns are white throughout: sharp
    // one-pixel stripes, which blur into grey at the slightest resampling.
    const std::uint8_t v = i % 2 ? 255 : 0;
    stripes.insert(stripes.end(), {v, v, v, 255});
  }
  ASSERT_TRUE(app_->renderer().addSpriteRgba("stripes", 8, 8, stripes.data()));
  // Size and position are deliberately not whole numbers. Stretching to 9.3 or shifting by 0.3
  // would mix neighbouring columns, so the test passes only if the 8 x 8 pixels are copied as they
  // are.
  eng::SceneObject& square = show("stripes", 9.3f);
  square.setLocalPosition({0.3f, 0.2f});
  const auto frame = app_->grabFrame();
  ASSERT_TRUE(frame);
  int white = 0, grey = 0;
  // The window of 20 x 20 pixels leaves a margin around the picture, so an extra row or column
  // would be counted too.
  for (int y = 630; y < 650; ++y)
    for (int x = 350; x < 370; ++x) {
      const std::uint8_t v = pixel(*frame, x, y)[0];
      white += v == 255;
      grey += v != 0 && v != 255;
    }
  EXPECT_EQ(white, 32);  // four white columns of eight pixels
  EXPECT_EQ(grey, 0);
}

TEST_F(SpriteSourceTest, TextsUseThePackagedFontAndAJunkOneIsLoggedAndLeftOut) {
  eng::SceneObject& canvas = app_->engine().createObject("Canvas");
  canvas.setCanvas(true);
  eng::SceneObject& label = canvas.createChild("Label");
  label.setSize({600, 100});
  label.addText().setValue("YOU WIN");
  label.text()->setFontSize(80);
  auto lit = [this] {
    const auto frame = app_->grabFrame();
    int count = 0;
    for (int y = 590; y < 690; ++y)
      for (int x = 100; x < 620; ++x) count += frame && pixel(*frame, x, y)[0] > 128;
    // A frame that could not be grabbed also counts as 0, so the check for more than 500 pixels
    // below is what proves that frames arrive.
    return count;
  };
  {
    eng::ScopedLogCapture log;
    EXPECT_EQ(lit(), 0);  // neither a packaged font nor the (missing) file
    EXPECT_TRUE(log.contains("Font could not be opened"));
  }
  // Added after a draw has already failed for want of a font, so the earlier failure must not
  // stick. The test needs this font file installed; without it the bytes are empty and the next
  // check fails.
  app_->renderer().addFont("DejaVuSans", readBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  EXPECT_GT(lit(), 500);

  eng::ScopedLogCapture log;
  // Replaces the working font under the same name. The unchanged text must then vanish, which
  // shows that neither the old font nor a text drawn with it is still in use.
  app_->renderer().addFont("DejaVuSans", {1, 2, 3, 4});
  EXPECT_EQ(lit(), 0);
  EXPECT_TRUE(log.contains("Packaged font DejaVuSans is not usable"));
}

}  // namespace
