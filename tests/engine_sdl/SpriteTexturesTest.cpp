/*
 * Checks which size SpriteTextures gives the texture it makes for a draw, and which smaller level
 * a sprite hands out when its pixels are kept. The fixture writes a PNG to a temporary folder and
 * makes a software renderer; each test builds SpriteTextures over both and sets its limits before
 * the first get. The expected texture sizes are 500 x 700 and its halvings, 250 x 350 and 125 x
 * 175.
 */
#include "engine/sdl/SpriteTextures.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/sdl/SdlRenderer.h"

namespace {

// Textures of a card-sized picture (500 x 700) made by a renderer drawing into a plain surface.
class SpriteTexturesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("cardolia_textures_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    eng::Image card;
    card.width = 500;
    card.height = 700;
    card.pixels.assign(static_cast<std::size_t>(500) * 700 * 4, 200);
    ASSERT_TRUE(eng::sdl::SdlRenderer::writePngFile(card, (folder_ / "card.png").string()));
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
  }
  // The renderer draws into the surface, so it is destroyed first. A failed assertion in SetUp
  // still leads here, possibly with null pointers.
  void TearDown() override {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// At a magnification of 1.3 the 125 x 175 halving serves draws up to 162.5 x 227.5, so 150 x 210
// keeps it and 170 x 238 moves up to 250. The least side is held against the longer side: 175
// passes 160 but not 320.
TEST_F(SpriteTexturesTest, TheTextureIsTheSmallestHalvingTheDrawNeedsWithinTheStretchAllowed) {
  struct Case {
    const char* name;
    float magnification;
    int minSide;
    float drawnWidth, drawnHeight;
    int textureWidth;
  };
  const std::vector<Case> cases = {
      {"drawn at a halving's size", 1.0f, 160, 125, 175, 125},
      {"a little larger than it: the next halving up", 1.0f, 160, 150, 210, 250},
      {"stretched a little instead", 1.3f, 160, 150, 210, 125},
      {"beyond the stretch allowed", 1.3f, 160, 170, 238, 250},
      {"no smaller than the least side", 1.3f, 320, 100, 140, 250},
      {"never larger than the picture", 1.3f, 160, 900, 1260, 500},
  };
  for (const Case& c : cases) {
    eng::sdl::SpriteTextures textures(renderer_, folder_.string());
    textures.setMinSide(c.minSide);
    textures.setMagnification(c.magnification);
    const auto* sprite = textures.get("card", c.drawnWidth, c.drawnHeight);
    ASSERT_NE(sprite, nullptr) << c.name;
    EXPECT_EQ(sprite->width, c.textureWidth) << c.name;
    EXPECT_EQ(sprite->height, c.textureWidth * 7 / 5) << c.name;
  }
}

TEST_F(SpriteTexturesTest, ADrawBeyondTheStretchMakesTheTextureAgainLarger) {
  eng::sdl::SpriteTextures textures(renderer_, folder_.string());
  textures.setMinSide(160);
  textures.setMagnification(1.3f);
  // Copied out as a number, since a later get may make the texture again.
  const auto first = textures.get("card", 125, 175)->generation;
  EXPECT_EQ(textures.get("card", 160, 224)->generation, first) << "within the stretch: the same texture";
  const auto* larger = textures.get("card", 170, 238);
  EXPECT_NE(larger->generation, first);
  EXPECT_EQ(larger->width, 250);
}

// Both sides must fit: 126 x 100 is low enough for the 125 x 175 level but too wide, so it gets
// 177. A draw of 0 x 0 gets the level 8 wide.
TEST_F(SpriteTexturesTest, AKeptPictureGivesTheSmallestLevelAtLeastAsLargeAsTheDraw) {
  eng::sdl::SpriteTextures textures(renderer_, folder_.string());
  textures.keepPixels(true);
  textures.setMinSide(160);
  const auto* sprite = textures.get("card", 250, 350);
  ASSERT_NE(sprite, nullptr);
  ASSERT_EQ(sprite->width, 250);
  struct Case {
    float width, height;
    int levelWidth;
  };
  // Levels: 250 x 350, then 177 x 247 between, 125 x 175, 88 x 124 between, 63 x 88, ...
  const std::vector<Case> cases = {{300, 420, 250}, {250, 350, 250}, {178, 247, 250}, {177, 247, 177},
                                   {126, 100, 177}, {125, 175, 125}, {100, 124, 125}, {88, 124, 88},
                                   {60, 80, 63},    {0, 0, 8}};
  for (const Case& c : cases) {
    const eng::Image* level = sprite->level(c.width, c.height);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->width, c.levelWidth) << c.width << " x " << c.height;
    EXPECT_TRUE(level->valid());
  }
}

}  // namespace
