#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless/HeadlessDriver.h"

namespace VOK::test {

// A fresh run: a data folder and a writable folder in a temporary directory, the shipped
// cipher keys, an empty asset store and preference store, and helpers that write content
// packages the way the packer does.
class StartupFixture : public ::testing::Test {
 public:
  using Files = std::vector<std::pair<std::string, std::string>>;

  void SetUp() override;
  void TearDown() override;

  std::string dataFolder() const { return (root_ / "data").string(); }
  std::string writableFolder() const { return (root_ / "writable").string(); }
  std::string storedName(const std::string& package) const;

  // A package made of the given files, enciphered with the data key (or another key).
  void writePackage(const std::string& name, const Files& files, const std::string& key = "");
  void writeRaw(const std::string& name, const std::string& bytes);
  // The three packages with a menu scene "MenuScene" and a play scene "PlayScene" whose
  // AllGameController builds the templates "Solitaire" and "Spider".
  void writeGoodPackages();
  // An engine with the app's controllers and the splash document below, showing the splash.
  std::unique_ptr<eng::HeadlessDriver> start(int width = 720, int height = 1280);

  std::filesystem::path root_;
};

}  // namespace VOK::test
