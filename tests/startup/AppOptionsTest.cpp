/*
 * Checks how the command line becomes options and how the default folders are worked out. Parsing
 * reports a bad argument through the error text of its result, so each case tests whether that
 * text is empty. The folder lookups take their inputs as arguments, so the tests pass made-up
 * paths instead of changing the environment.
 */
#include "app/launch/AppOptions.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace VOK::test {
namespace {

namespace fs = std::filesystem;

TEST(AppOptionsTest, ReadsTheCommandLine) {
  const auto options = app::AppOptions::parse({"--automation", "--data", "/d", "--writable", "/w", "--width", "1280",
                                               "--height", "720"}, "/opt/cardolia/cardolia");
  EXPECT_TRUE(options.automation);
  EXPECT_EQ(options.dataFolder, "/d");
  EXPECT_EQ(options.writableFolder, "/w");
  EXPECT_EQ(options.width, 1280);
  EXPECT_EQ(options.height, 720);
  EXPECT_TRUE(options.error.empty());

  // Four kinds of refusal: text after a number, a number that is not accepted as a height, an
  // option without its value, and an unknown option. The first element spells out its type because
  // the loop deduces the list's element type from it; the bare lists then convert to it.
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--width", "12x"}, {"--height", "10"},
                                               {"--data"}, {"--fullscreen"}}) {
    EXPECT_FALSE(app::AppOptions::parse(bad, "cardolia").error.empty()) << bad.front();
  }
}

TEST(AppOptionsTest, WritableFolderFollowsTheUsersDataHome) {
  EXPECT_EQ(app::AppOptions::defaultWritableFolder("/x/share", "/home/u"), "/x/share/cardolia");
  // A relative data home is ignored just like an unset one, and the folder under the home
  // directory is used. With neither known, the result is a folder relative to the working
  // directory.
  EXPECT_EQ(app::AppOptions::defaultWritableFolder("relative", "/home/u"), "/home/u/.local/share/cardolia");
  EXPECT_EQ(app::AppOptions::defaultWritableFolder(nullptr, "/home/u"), "/home/u/.local/share/cardolia");
  EXPECT_EQ(app::AppOptions::defaultWritableFolder(nullptr, nullptr), "user-data");
}

TEST(AppOptionsTest, HelpAndVersionAreAskedForAndTheUsageNamesEveryOption) {
  for (const char* word : {"--help", "-h"}) {
    const auto options = app::AppOptions::parse({word}, "cardolia");
    EXPECT_TRUE(options.help && !options.version && options.error.empty()) << word;
  }
  const auto options = app::AppOptions::parse({"--version"}, "cardolia");
  EXPECT_TRUE(options.version && !options.help && options.error.empty());
  // The project version is joined to its neighbours by the compiler, so the macro has to be a
  // string literal.
  EXPECT_EQ(app::AppOptions::versionLine(), "cardolia " CARDOLIA_PROJECT_VERSION "\n");
  for (const char* option : {"--automation", "--data DIR", "--writable DIR", "--width N", "--height N",
                             "--web-service URL", "--help", "--version"}) {
    EXPECT_NE(app::AppOptions::usage().find(option), std::string::npos) << option;
  }
}

// Without --data: data/ beside the binary in the build tree, else the installed data folder
// relative to the binary's folder, so that an installed tree can be moved anywhere.
TEST(AppOptionsTest, TheDataFolderIsFoundFromTheBinarysFolder) {
  // Appending an absolute path to the binary's folder would discard that folder, and the tree
  // could no longer be moved.
  ASSERT_TRUE(fs::path(app::AppOptions::kInstalledData).is_relative());
  const fs::path root = fs::temp_directory_path() / ("cardolia_data_lookup_" + std::to_string(::getpid()));
  const fs::path bin = root / "moved" / "prefix" / "bin";
  // Normalising works on the text alone, so it resolves the path before the folder exists. The
  // results are compared as strings and need this same spelling.
  const fs::path installed = (bin / app::AppOptions::kInstalledData).lexically_normal();
  fs::remove_all(root);
  fs::create_directories(bin);
  // Neither folder: the installed one, which the start-up then reports missing.
  EXPECT_EQ(app::AppOptions::defaultDataFolder(bin.string()), installed.string());
  fs::create_directories(installed);
  EXPECT_EQ(app::AppOptions::defaultDataFolder(bin.string()), installed.string());
  // Now both folders exist, and the one beside the binary wins.
  fs::create_directories(bin / "data");
  EXPECT_EQ(app::AppOptions::defaultDataFolder(bin.string()), (bin / "data").string());
  fs::remove_all(root);
}

}  // namespace
}  // namespace VOK::test
