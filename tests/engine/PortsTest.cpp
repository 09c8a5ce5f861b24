/*
 * Checks the ports that make engine tests repeatable: random numbers from a seed, audio that only
 * records, HTTP answered on request and a clock moved by hand.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/ScopedLogCapture.h"
#include "engine/ports/FakeHttpClient.h"
#include "engine/ports/HeadlessAudio.h"
#include "engine/ports/ManualClock.h"
#include "engine/ports/SeededRandom.h"

namespace {

TEST(SeededRandom, StaysInRangeAndRepeatsWithTheSeed) {
  eng::SeededRandom a(42), b(42);
  std::map<int, int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = a.range(3, 7);
    EXPECT_EQ(v, b.range(3, 7));
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    ++seen[v];
    const float f = a.value();
    // The result is dropped, but the call keeps b's sequence in step with a's; without it the next
    // range() values would differ.
    b.value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
  // The upper bound is excluded, leaving 3, 4, 5 and 6. An empty or reversed range gives its lower
  // bound.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(a.range(5, 5), 5);
  EXPECT_EQ(a.range(5, 2), 5);
}

TEST(HeadlessAudio, RecordsPlaysAndRefusesUnknownClipsWhenStrict) {
  eng::ScopedLogCapture capture;
  eng::HeadlessAudio audio(true);
  EXPECT_TRUE(audio.loadClip("Move", {1, 2, 3}));
  EXPECT_FALSE(audio.loadClip("Empty", {}));
  audio.play("Move", 1.0f);
  // This clip was not loaded, so it is logged and left out of the played list.
  audio.play("Hint", 0.6f);
  audio.play("Move", 0.6f);
  EXPECT_EQ(audio.played(), (std::vector<eng::PlayedSound>{{"Move", 1.0f}, {"Move", 0.6f}}));
  EXPECT_TRUE(capture.contains("Sound clip not loaded: Hint"));
}

TEST(FakeHttpClient, AnswersAtPollNeverInsideGet) {
  eng::FakeHttpClient http;
  std::vector<std::string> answers;
  auto record = [&](const eng::HttpResponse& r) { answers.push_back(std::to_string(r.status) + " " + r.text()); };
  // Set for the address without its query, this also answers "?x=1". A request with no canned
  // response stays pending until respond() is called, which succeeds once.
  http.setCannedResponse("http://svc/info", {200, {'o', 'k'}, ""});
  http.get({"http://svc/info?x=1", 5.0}, record);
  http.get({"http://svc/promote", 5.0}, record);
  const auto cancelled = http.get({"http://svc/info?x=2", 5.0}, record);
  http.cancel(cancelled);
  EXPECT_TRUE(answers.empty());
  http.poll();
  EXPECT_EQ(answers, (std::vector<std::string>{"200 ok"}));
  EXPECT_EQ(http.pendingUrls(), (std::vector<std::string>{"http://svc/promote"}));
  EXPECT_TRUE(http.respond("http://svc/promote", {404, {}, ""}));
  EXPECT_FALSE(http.respond("http://svc/promote", {404, {}, ""}));
  http.setReachable(false);
  http.get({"http://elsewhere", 1.0}, record);
  http.poll();
  EXPECT_EQ(answers.back(), "0 ");
  // Cancelled and unreachable requests count as requested too.
  EXPECT_EQ(http.requestedUrls().size(), 4u);
}

TEST(ManualClock, MovesOnlyForward) {
  eng::ManualClock clock;
  clock.advance(1.5);
  clock.advance(-3.0);
  EXPECT_EQ(clock.milliseconds(), 1500u);
}

}  // namespace
