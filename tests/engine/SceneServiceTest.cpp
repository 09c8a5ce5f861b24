/*
 * Checks how a scene service finds, creates, caches and gives up its single instance, using a
 * small Jukebox component on a headless engine. The static Instance() and applicationIsQuitting()
 * work without being given an engine, so each test first builds a HeadlessDriver. The cached
 * instance and the quitting flag are shared across tests in the process, which is why the last
 * tests follow them through destruction and into a second engine.
 */
#include "engine/scene/SceneService.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/ScopedLogCapture.h"

namespace {

class Jukebox : public eng::SceneService<Jukebox> {
 public:
  static constexpr const char* kObjectName = "Jukebox";
  int plays = 0;
};

constexpr const char* kReuseLine = "[Singleton] Using instance already created: ";

int countLines(const eng::ScopedLogCapture& capture, const std::string& fragment) {
  int n = 0;
  for (const auto& line : capture.lines()) n += line.find(fragment) != std::string::npos;
  return n;
}

TEST(SceneService, CreatesOnePersistentObjectNamedAfterTheClass) {
  eng::ScopedLogCapture capture;
  eng::HeadlessDriver driver;
  Jukebox* first = Jukebox::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Jukebox::Instance(), first);
  EXPECT_EQ(first->object().name(), "Jukebox");
  EXPECT_TRUE(first->object().persistent());
  EXPECT_EQ(driver.engine().findComponents<Jukebox>().size(), 1u);
  EXPECT_EQ(countLines(capture, kReuseLine), 0);

  // The switch needs a frame to take effect, so the pointer is compared only after the step; it
  // still matches because the object is persistent.
  driver.engine().scenes().add("next", [](eng::Engine&) {});
  driver.engine().loadScene("next");
  driver.step(0.016f);
  EXPECT_EQ(Jukebox::Instance(), first);
}

TEST(SceneService, AnInstancePlacedInTheSceneIsReusedAndLoggedOnce) {
  eng::ScopedLogCapture capture;
  eng::HeadlessDriver driver;
  auto& placed = driver.engine().createObject("Audio").addComponent<Jukebox>();
  EXPECT_EQ(Jukebox::Instance(), &placed);
  EXPECT_EQ(Jukebox::Instance(), &placed);
  // The second Instance() call comes from the cache, so two calls give one log line.
  EXPECT_EQ(countLines(capture, std::string(kReuseLine) + "Audio"), 1);
}

TEST(SceneService, WithTwoPresentTheFirstIsCachedSilently) {
  eng::ScopedLogCapture capture;
  eng::HeadlessDriver driver;
  auto& first = driver.engine().createObject("One").addComponent<Jukebox>();
  driver.engine().createObject("Two").addComponent<Jukebox>();
  EXPECT_EQ(Jukebox::Instance(), &first);
  // The reuse line belongs to the case of exactly one instance found; with two it must not appear.
  EXPECT_EQ(countLines(capture, kReuseLine), 0);
  EXPECT_EQ(driver.engine().findComponents<Jukebox>().size(), 2u);
}

TEST(SceneService, DestroyingTheCachedObjectSetsQuittingAndEnablingClearsIt) {
  eng::HeadlessDriver driver;
  Jukebox* service = Jukebox::Instance();
  service->object().destroy();
  // destroy() is followed by a frame before the flag is read, giving the engine the chance to
  // carry the destruction out.
  driver.step(0.016f);
  EXPECT_TRUE(Jukebox::applicationIsQuitting());
  EXPECT_EQ(Jukebox::Instance(), nullptr);
  auto& again = driver.engine().createObject("Late").addComponent<Jukebox>();
  EXPECT_FALSE(Jukebox::applicationIsQuitting());
  EXPECT_EQ(Jukebox::Instance(), &again);
}

TEST(SceneService, ANewEngineIsANewRun) {
  {
    // The inner scope ends this engine before the second one is built.
    eng::HeadlessDriver first;
    Jukebox::Instance()->plays = 3;
  }
  EXPECT_TRUE(Jukebox::applicationIsQuitting());  // the run ended
  eng::HeadlessDriver second;
  ASSERT_NE(Jukebox::Instance(), nullptr);
  EXPECT_EQ(Jukebox::Instance()->plays, 0);
}

}  // namespace
