/*
 * Runs the notifier against a small shell script named notify-send in a temporary folder and
 * compares the arguments the script received with the expected ones. The notifier takes its search
 * path as a constructor argument, so the tests never change the PATH of the process. Where no
 * program is found, the captured log is checked instead.
 */
#include "engine/services/NotifySendNotifier.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/platform/ScopedLogCapture.h"

namespace VOK {
namespace {

namespace fs = std::filesystem;

// A folder holding a notify-send that writes its arguments, each ended by a NUL, to "args".
class NotifySendNotifierTest : public ::testing::Test {
 protected:
  NotifySendNotifierTest() {
    // The script finds its own folder through $0, so args lands beside it whatever the working
    // directory is. The temporary stream closes at the end of this statement, so the file is
    // complete before anything runs it.
    std::ofstream(folder / "notify-send") << "#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$(dirname \"$0\")/args\"\n";
    // A file written through a stream has no execute permission, and without it the script could
    // not be started.
    fs::permissions(folder / "notify-send", fs::perms::owner_all);
  }
  std::vector<std::string> ArgumentsReceived() const {
    std::ifstream in(folder / "args", std::ios::binary);
    std::vector<std::string> args;
    // Splitting at NUL keeps an argument that contains a newline in one piece.
    for (std::string arg; std::getline(in, arg, '\0');) args.push_back(arg);
    return args;
  }

  eng::ScopedLogCapture logs;
  TempFolder temp;
  // Built from temp, so it has to be declared after it.
  fs::path folder = temp.path();
};

TEST_F(NotifySendNotifierTest, TitleAndTextReachTheProgramVerbatim) {
  // If a shell ever interpreted the text, the touch commands would create this file.
  const std::string trap = (folder / "pwned").string();
  for (const std::string& text : {std::string("~~ CARDOLIA FUN FOR YOU ~~"), "$(touch " + trap + "); touch " + trap,
                                  "`touch " + trap + "` && echo \"x\" | cat", std::string("--help"),
                                  std::string("line one\nline two"), std::string("'quoted' \\ back")}) {
    SCOPED_TRACE(text);
    // The first entry does not exist, so the search has to go on to the second.
    eng::NotifySendNotifier notifier("/nonexistent:" + folder.string(), "/icons/app.png");
    ASSERT_TRUE(notifier.available());
    notifier.show({"Cardolia", text, eng::Color::white(), "bell", 0});
    // The script runs as a separate process; args may be read only after it has finished.
    notifier.waitForAll();
    EXPECT_EQ(ArgumentsReceived(), (std::vector<std::string>{"--icon=/icons/app.png", "--", "Cardolia", text}));
    EXPECT_FALSE(fs::exists(folder / "pwned"));
  }
}

TEST_F(NotifySendNotifierTest, WithoutAnAppIconTheBellIsTheDesktopsReminderIcon) {
  eng::NotifySendNotifier notifier(folder.string());
  EXPECT_EQ(notifier.arguments({"T", "x", eng::Color::white(), "bell", 0}),
            (std::vector<std::string>{(folder / "notify-send").string(), "--icon=appointment-soon", "--", "T", "x"}));
}

TEST_F(NotifySendNotifierTest, WithoutNotifySendOnThePathTheReminderIsLogged) {
  // The path ":" consists of two empty entries, and neither may count as a place where the program
  // was found.
  for (const std::string path : {"", "/nonexistent", ":"}) {
    eng::ScopedLogCapture capture;
    eng::NotifySendNotifier notifier(path);
    EXPECT_FALSE(notifier.available());
    notifier.show({"Cardolia", "see you", eng::Color::white(), "bell", 0});
    EXPECT_TRUE(capture.contains("Reminder: Cardolia: see you")) << "PATH=" << path;
  }
}

}  // namespace
}  // namespace VOK
