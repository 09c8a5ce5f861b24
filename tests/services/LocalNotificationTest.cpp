/*
 * Checks that starting the menu scene leaves one reminder for the next day, and follows it to its
 * delivery. The LocalNotification component schedules through whichever service PlatformServices
 * holds, so a test must install its own service before the scene starts. The fake wall clock
 * decides when a reminder is due, while the driver's time only runs frames.
 */
#include "services/LocalNotification.h"

#include <functional>
#include <set>

#include "RecordingNotifier.h"
#include "ServiceFixture.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/PlatformServices.h"
#include "shell/GameConfig.h"

namespace VOK {
namespace {

// 23.5 × 3600 s × 1000 = 84,600,000 ms.
constexpr std::int64_t kDelayMs = 84'600'000;  // 23.5 hours

using MakeService = std::function<std::shared_ptr<eng::NotificationService>(std::shared_ptr<eng::FakeWallClock>)>;

struct ServiceKind {
  const char* name;
  MakeService make;
};

// Both kinds take the fixture's clock, so one test can hold them to the same rule; the desktop
// kind gets a fresh store and notifier.
const ServiceKind kKinds[] = {
    {"headless", [](auto wall) { return std::make_shared<eng::HeadlessNotificationService>(wall); }},
    {"desktop", [](auto wall) {
       return std::make_shared<eng::DesktopNotificationService>(std::make_shared<eng::MemoryPreferenceStore>(), wall,
                                                                std::make_shared<RecordingNotifier>());
     }},
};

class LocalNotificationTest : public ServiceFixture {
 protected:
  LocalNotificationTest() {
    driver.engine().scenes().add("Menu", [](eng::Engine& e) { e.createObject("Reminder").addComponent<LocalNotification>(); });
  }
  void StartScene() {
    driver.engine().loadScene("Menu");
    driver.step(0.016f);
  }
};

TEST_F(LocalNotificationTest, EachStartLeavesOneReminderDueTwentyThreeAndAHalfHoursLater) {
  for (const ServiceKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    auto service = kind.make(wall);
    eng::PlatformServices::setNotifications(service);
    StartScene();
    // The second start comes an hour after the first. Its reminder must replace the earlier one
    // and count the delay from the new time.
    wall->advance(3600.0);
    StartScene();
    const auto pending = service->pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].dueMilliseconds, wall->nowMilliseconds() + kDelayMs);
  }
}

TEST_F(LocalNotificationTest, TheReminderIsTheAppNameAWhiteBellAndOneOfTheThreeTexts) {
  using Texts = GameConfig::KEY_NOTIFICATION;
  const std::set<std::string> texts(Texts::KEY_SOL_STR_NOTIFICATION.begin(), Texts::KEY_SOL_STR_NOTIFICATION.end());
  std::set<std::string> seen;
  // The text can differ from start to start, and thirty starts give the three of them many chances
  // to turn up.
  for (int start = 0; start < 30; ++start) {
    StartScene();
    ASSERT_EQ(reminders->pending().size(), 1u);
    const eng::PendingNotification reminder = reminders->pending()[0];
    EXPECT_EQ(reminder.title, "Cardolia");
    EXPECT_EQ(reminder.smallIconColour, eng::Color::white());
    EXPECT_EQ(reminder.smallIcon, eng::NotificationService::kBellIcon);
    EXPECT_TRUE(texts.count(reminder.text)) << reminder.text;
    seen.insert(reminder.text);
  }
  // Comparing whole sets also fails if one text is never chosen.
  EXPECT_EQ(seen, texts);
}

TEST_F(LocalNotificationTest, TheTextsAreTakenWhenTheObjectIsMade) {
  // The component is made without a scene object, so the texts must come from its construction and
  // not from a scene start.
  LocalNotification reminder;
  const auto& texts = GameConfig::KEY_NOTIFICATION::KEY_SOL_STR_NOTIFICATION;
  EXPECT_EQ(reminder.GetTemp(), std::vector<std::string>(texts.begin(), texts.end()));
}

TEST_F(LocalNotificationTest, TheAttachedEngineDeliversTheReminderOnceWhenItFallsDue) {
  auto desktop = std::make_shared<RecordingNotifier>();
  eng::PlatformServices::setNotifications(std::make_shared<eng::DesktopNotificationService>(
      std::make_shared<eng::MemoryPreferenceStore>(), wall, desktop));
  // Nothing here calls poll, so delivery depends on the attached engine doing it while frames run.
  eng::PlatformServices::attach(driver.engine());
  StartScene();
  // The clock stops at 84,599 s, one second short. The two seconds of frames that follow do not
  // move it, so nothing is shown yet.
  wall->advance(kDelayMs / 1000.0 - 1.0);
  driver.advance(2.0);
  EXPECT_TRUE(desktop->shown.empty());
  wall->advance(1.0);
  driver.advance(2.0);
  ASSERT_EQ(desktop->shown.size(), 1u);
  EXPECT_EQ(desktop->shown[0].title, "Cardolia");
  // A further full delay passes without a new start, so a reminder that repeated itself would show
  // up here.
  wall->advance(kDelayMs / 1000.0);
  driver.advance(5.0);
  EXPECT_EQ(desktop->shown.size(), 1u);
  EXPECT_TRUE(eng::PlatformServices::notifications().pending().empty());
}

}  // namespace
}  // namespace VOK
