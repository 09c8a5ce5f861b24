#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "GlFrameTest.h"
#include "TestPictures.h"

namespace {

using test_pictures::Placed;

// A board: cards over a patterned table, a clock and a score over the clear colour above it, one
// card turned over the clock.
const std::vector<Placed> kCards = {
    {-200, 300, 0, 1.0f, 1.0f, {1, 1, 1, 1}}, {-20, 280, 0, 1.0f, 1.0f, {1, 1, 1, 1}},
    {150, 250, 12, 1.0f, 1.0f, {1, 1, 1, 1}}, {0, -300, -20, 0.8f, 0.8f, {1, 1, 1, 0.6f}},
    {180, 520, 30, 0.5f, 0.5f, {1, 1, 1, 1}},
};

struct Board {
  std::unique_ptr<eng::sdl::SdlApp> app;
  eng::SceneObject* clock = nullptr;
  eng::SceneObject* card = nullptr;     // turned, over the clock
  eng::SceneObject* upright = nullptr;  // at its picture's size
};

class KeptFrameTest : public GlFrameTest {
 protected:
  Board board(bool keep) const {
    Board b{makeApp()};
    const auto card = test_pictures::cardPicture(160, 224, true);
    b.app->renderer().addSpriteRgba("card", 160, 224, card.data());
    std::vector<std::uint8_t> table;
    for (int i = 0; i < 64 * 64; ++i) {
      table.insert(table.end(), {static_cast<std::uint8_t>(40 + i % 64), 90, static_cast<std::uint8_t>(60 + i / 64), 255});
    }
    eng::SceneObject& canvas = tableCanvas(*b.app, table);
    // The top of the screen shows the clear colour: the clock lies over it.
    canvas.child(0)->setSize({720, 1000});
    b.app->renderer().setClearColor(0.1f, 0.2f, 0.3f);
    b.app->renderer().setKeepFrames(keep);
    for (const char* name : {"Clock", "Score"}) {
      eng::SceneObject& label = canvas.createChild(name);
      label.setSize({300, 60});
      label.setLocalPosition({name == std::string("Clock") ? 150.0f : -200.0f, 540});
      eng::Text& text = label.addText();
      text.setValue("00:00");
      text.setFontSize(44.0f);
      text.setColor({1, 1, 0.7f, 1});
      if (!b.clock) b.clock = &label;
    }
    test_pictures::placeCards(canvas, kCards);
    b.card = canvas.child(canvas.childCount() - 1);
    b.upright = canvas.child(canvas.childCount() - kCards.size());
    settledFrame(*b.app);
    return b;
  }


  // After each change in turn: how many pixels the frame that followed drew through the kept
  // copy, and the frame grabbed then; one app at a time.
  struct Run {
    std::vector<eng::Image> frames;
    std::vector<long> kept;
  };
  Run run(bool keep, const std::vector<std::function<void(Board&)>>& changes) const {
    Board b = board(keep);
    Run r;
    for (const auto& change : changes) {
      change(b);
      b.app->step(1.0f / 60.0f);
      r.kept.push_back(b.app->renderer().keptPixelsLastFrame());
      r.frames.push_back(b.app->grabFrame().value_or(eng::Image{}));
    }
    return r;
  }
};

// The changes are made in turn on a board that keeps its frames and on one that draws every frame
// whole; the frame after each must match, and the small ones must have gone through the kept copy.
TEST_P(KeptFrameTest, AFrameRedrawnInPartIsTheWholeFrame) {
  enum Path { kPart, kWholeCopy, kAny };  // redrawn in part, drawn whole into the copy, either way
  struct Case {
    const char* what;
    std::function<void(Board&)> change;
    Path path;
  };
  std::vector<std::uint8_t> other = test_pictures::cardPicture(160, 224, false);
  for (std::size_t i = 0; i < other.size(); i += 4) other[i] = 250;
  auto clock = [](const char* text) { return [text](Board& b) { b.clock->text()->setValue(text); }; };
  const std::vector<Case> cases = {
      {"nothing (a repaint)", [](Board&) {}, kPart},
      {"the clock's next second", clock("00:01"), kPart},
      {"and the next", clock("00:02"), kPart},
      {"a longer clock text", clock("10:00:01"), kPart},
      {"a shorter clock text", clock("1"), kPart},
      {"the card over the clock moved a little", [](Board& b) { b.card->setLocalPosition({185, 515}); }, kPart},
      {"the card over the clock turned", [](Board& b) { b.card->setLocalRotation({0, 0, 75}); }, kPart},
      {"a card moved away from the clock", [](Board& b) { b.card->setLocalPosition({-150, 0}); }, kPart},
      {"an upright card moved by a pixel", [](Board& b) { b.upright->setLocalPosition({-201, 301}); }, kPart},
      {"the card hidden", [](Board& b) { b.card->setActive(false); }, kAny},
      {"the clock without the card", clock("00:03"), kPart},
      {"and the next", clock("00:04"), kPart},
      {"render targets lost",
       [](Board&) {
         SDL_Event lost{};
         lost.type = SDL_RENDER_TARGETS_RESET;
         SDL_PushEvent(&lost);
       },
       kWholeCopy},
      {"a picture replaced under its name",
       [&other](Board& b) { b.app->renderer().addSpriteRgba("card", 160, 224, other.data()); }, kAny},
      {"a new clear colour", [](Board& b) { b.app->renderer().setClearColor(0.3f, 0.1f, 0.1f); }, kAny},
      {"a new window size", [](Board& b) { b.app->resizeWindow(640, 1136); }, kAny},
      {"the clock in the new size", clock("00:05"), kAny},
      {"and the next", clock("00:06"), kPart},
  };
  std::vector<std::function<void(Board&)>> changes;
  for (const auto& c : cases) changes.push_back(c.change);
  const Run kept = run(true, changes), whole = run(false, changes);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const eng::Image& a = kept.frames[i];
    const eng::Image& e = whole.frames[i];
    ASSERT_TRUE(a.valid() && e.valid()) << c.what;
    ASSERT_EQ(a.width, e.width) << c.what;
    ASSERT_EQ(a.height, e.height) << c.what;
    const long screen = static_cast<long>(a.width) * a.height;
    if (c.path == kPart) {
      EXPECT_GE(kept.kept[i], 0) << c.what << ": drawn whole";
      EXPECT_LT(kept.kept[i], screen / 3) << c.what;
    }
    if (c.path == kWholeCopy) {
      EXPECT_EQ(kept.kept[i], screen) << c.what;
    }
    EXPECT_EQ(whole.kept[i], -1) << c.what;
    const Difference d = compare(a, e, 2);
    EXPECT_EQ(d.far, 0u) << c.what << ": " << d.differing << " pixels differ, at worst by " << d.worst;
  }
}

INSTANTIATE_TEST_SUITE_P(Drivers, KeptFrameTest, ::testing::Values("opengl", "opengles2"));

}  // namespace
