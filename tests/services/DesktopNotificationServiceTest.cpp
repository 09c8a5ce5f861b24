/*
 * Drives the reminder service with a fake clock and a recording notifier, so that hours pass at
 * once and deliveries can be counted. A reminder goes from schedule into the store, and from there
 * to the notifier when poll finds it due. Restarting builds a new service over the same store,
 * clock and notifier, which shows what was really saved.
 */
#include "engine/services/DesktopNotificationService.h"

#include <gtest/gtest.h>

#include "RecordingNotifier.h"
#include "TempFolder.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/services/FakeWallClock.h"

namespace VOK {
namespace {

using eng::Color;

const Color kRed{1, 0, 0, 1};

class DesktopNotificationServiceTest : public ::testing::Test {
 protected:
  // A run of the app: a new service on the same store, the unsaved part of the store gone.
  std::unique_ptr<eng::DesktopNotificationService> Restart() {
    // Without this, values that were set but never saved would still be there, and a missing save
    // would go unnoticed.
    store->dropUnsaved();
    return std::make_unique<eng::DesktopNotificationService>(store, wall, desktop);
  }

  eng::ScopedLogCapture logs;
  std::shared_ptr<eng::MemoryPreferenceStore> store = std::make_shared<eng::MemoryPreferenceStore>();
  std::shared_ptr<eng::FakeWallClock> wall = std::make_shared<eng::FakeWallClock>();
  std::shared_ptr<RecordingNotifier> desktop = std::make_shared<RecordingNotifier>();
  // Must stay the last member: Restart uses the store, the clock and the notifier, which are
  // initialized in the order they are declared.
  std::unique_ptr<eng::DesktopNotificationService> service = Restart();
};

TEST_F(DesktopNotificationServiceTest, KeepsOneReminderAndCancelsIt) {
  service->schedule(60.0, "A", "first", kRed, "bell");
  service->schedule(90.0, "B", "second", Color::white(), "bell");
  // The second reminder replaces the first. The clock has not moved, so its due time is now plus
  // 90 s, or 90,000 ms.
  EXPECT_EQ(service->pending(),
            (std::vector<eng::PendingNotification>{{"B", "second", Color::white(), "bell", wall->nowMilliseconds() + 90'000}}));
  service->cancelAll();
  EXPECT_TRUE(service->pending().empty());
  // The new service finds nothing either, so the cancellation was saved and not just made in
  // memory.
  EXPECT_TRUE(Restart()->pending().empty());
}

TEST_F(DesktopNotificationServiceTest, DeliversOnceWhenDue) {
  service->schedule(60.0, "Cardolia", "come back", kRed, "bell");
  struct Step {
    double seconds;
    std::size_t shown;
  };
  // The steps add up: after 59.999 s nothing is shown, at 60 s exactly the reminder is, and an
  // hour later the total is still one.
  for (const Step& step : {Step{0.0, 0}, Step{59.999, 0}, Step{0.001, 1}, Step{3600.0, 1}}) {
    wall->advance(step.seconds);
    service->poll();
    EXPECT_EQ(desktop->shown.size(), step.shown) << "after " << step.seconds << " s more";
  }
  EXPECT_EQ(desktop->shown[0].text, "come back");
  EXPECT_TRUE(service->pending().empty());
}

TEST_F(DesktopNotificationServiceTest, SurvivesARestartAndIsDeliveredAtStartIfItFellDueMeanwhile) {
  service->schedule(3600.0, "Cardolia", "later", kRed, "bell");
  const auto before = service->pending();
  // Restart runs before the assignment destroys the old service, so the reminder must have been
  // saved by then, with its due time unchanged.
  service = Restart();
  EXPECT_EQ(service->pending(), before);

  service.reset();  // closed while it falls due
  wall->advance(7200.0);
  service = Restart();
  service->poll();
  ASSERT_EQ(desktop->shown.size(), 1u);
  EXPECT_EQ(desktop->shown[0], before[0]);
  // A delivered reminder must also be gone from the store, or this run would show it a second
  // time.
  service = Restart();
  service->poll();
  EXPECT_EQ(desktop->shown.size(), 1u);
}

TEST_F(DesktopNotificationServiceTest, AnUnreadableStoredReminderIsDroppedWithALogLine) {
  // In turn: cut-off JSON, an array, missing fields, a title that is a number, a colour with two
  // parts, and a due time given as text.
  for (const char* stored : {"{", "[]", R"({"title":"x"})", R"({"title":1,"text":"t","smallIcon":"b","smallIconColour":[1,1,1,1],"due":5})",
                             R"({"title":"x","text":"t","smallIcon":"b","smallIconColour":[1,1],"due":5})",
                             R"({"title":"x","text":"t","smallIcon":"b","smallIconColour":[1,1,1,1],"due":"soon"})"}) {
    SCOPED_TRACE(stored);
    store->setString("reminder", stored);
    // Restart drops what is unsaved, so without this line the service would never read the broken
    // text.
    store->save();
    // A capture for this one case keeps the log line of an earlier case from passing the check.
    eng::ScopedLogCapture capture;
    service = Restart();
    EXPECT_TRUE(service->pending().empty());
    EXPECT_TRUE(capture.contains("the stored reminder is unreadable"));
    service->poll();
    EXPECT_TRUE(desktop->shown.empty());
  }
}

TEST(DesktopNotificationServiceSqlite, TheReminderIsKeptInItsDatabaseFile) {
  eng::ScopedLogCapture logs;
  // Declared before the services, so it outlives them and the database has its folder while they
  // use it.
  TempFolder folder;
  const std::string path = (folder / "reminders.sqlite").string();
  auto wall = std::make_shared<eng::FakeWallClock>();
  auto desktop = std::make_shared<RecordingNotifier>();
  std::vector<eng::PendingNotification> before;
  {
    // The block ends this service before the next one opens the same file, so the reminder has to
    // come back from the database.
    eng::DesktopNotificationService first(std::make_shared<eng::SqlitePreferenceStore>(path), wall, desktop);
    first.schedule(10.0, "Cardolia", "kept", Color::white(), "bell");
    before = first.pending();
  }
  eng::DesktopNotificationService second(std::make_shared<eng::SqlitePreferenceStore>(path), wall, desktop);
  EXPECT_EQ(second.pending(), before);
}

}  // namespace
}  // namespace VOK
