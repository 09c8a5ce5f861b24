/*
 * Checks the way of a content archive from bytes to engine. ContentPackage::parse reads
 * package.json, the documents it lists and the assets found by folder; ContentLoader::load then
 * hands scenes, templates and sounds to the engine and assets to an AssetStore. Packages are
 * described as path and text pairs and zipped in memory by a helper. A bad package must be refused
 * as a whole, with a reason and with nothing added.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/content/ArchiveWriter.h"
#include "engine/content/AssetStore.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/ContentPackage.h"
#include "engine/headless/HeadlessDriver.h"

namespace eng {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// Has no name of its own, so documents made from it show the fallback to the file name; the nested
// child shows that the hierarchy survives.
const char* const kScene = R"({"objects": [{"name": "Root", "children": [{"name": "Child"}]}]})";

// Entries keep the order given. Pass distinct relative paths, because the writer leaves out any it
// refuses.
Bytes archiveOf(const Files& files) {
  ArchiveWriter writer;
  for (const auto& [name, text] : files) writer.add(name, Bytes(text.begin(), text.end()));
  return *writer.finish();
}

// Asset files are not listed in package.json; their folder alone decides what they are, so plain
// text serves as their content. Keep package.json first, since a test below replaces it by index.
Files goodPackage() {
  return {{"package.json", R"({"name": "gameplay", "scenes": ["scenes/Play.json", "scenes/Other.json"],
                               "templates": ["templates/Board.json"]})"},
          {"scenes/Play.json", kScene},
          {"scenes/Other.json", R"({"name": "Named", "objects": []})"},
          {"templates/Board.json", kScene},
          {"sprites/card.png", "png-bytes"},
          {"sprites/deeper/ignored.png", "x"},
          {"sounds/Deal.wav", "wav-bytes"},
          {"fonts/Sans.ttf", "ttf-bytes"},
          {"readme.txt", "not content"}};
}

TEST(ContentPackageTest, ListsScenesInOrderAndAssetsByName) {
  const auto parsed = ContentPackage::parse(archiveOf(goodPackage()));
  ASSERT_TRUE(parsed.package) << parsed.error;
  const ContentPackage& package = *parsed.package;
  EXPECT_EQ(package.name(), "gameplay");
  // The order is that of the list in package.json, and these are full paths, whereas scenes() is
  // keyed by the bare file name.
  EXPECT_EQ(package.scenePaths(), (std::vector<std::string>{"scenes/Play.json", "scenes/Other.json"}));
  ASSERT_EQ(package.scenes().size(), 2u);
  EXPECT_EQ(package.scenes()[0].first, "Play");
  EXPECT_EQ(package.scenes()[0].second.name, "Play");  // unnamed documents take their file's name
  EXPECT_EQ(package.scenes()[1].second.name, "Named");
  ASSERT_EQ(package.scenes()[0].second.objects.size(), 1u);
  EXPECT_EQ(package.scenes()[0].second.objects[0].children[0].name, "Child");
  ASSERT_EQ(package.templates().size(), 1u);
  EXPECT_EQ(package.templates()[0].first, "Board");
  // Only files directly in the folder count: sprites/deeper/ignored.png is left out, without an
  // error.
  ASSERT_EQ(package.sprites().size(), 1u);
  EXPECT_EQ(package.sprites()[0].first, "card");
  EXPECT_EQ(package.sprites()[0].second, Bytes({'p', 'n', 'g', '-', 'b', 'y', 't', 'e', 's'}));
  ASSERT_EQ(package.sounds().size(), 1u);
  EXPECT_EQ(package.sounds()[0].first, "Deal");
  ASSERT_EQ(package.fonts().size(), 1u);
  EXPECT_EQ(package.fonts()[0].first, "Sans");
}

TEST(ContentPackageTest, RefusesIncompletePackagesWithTheReason) {
  // Each case breaks one thing and names a fragment the error must contain. In the last one,
  // a/Play.json and b/Play.json are different paths but both reduce to the name Play, which would
  // make loading by name ambiguous.
  const std::pair<Files, const char*> cases[] = {
      {{{"scenes/Play.json", kScene}}, "no package.json"},
      {{{"package.json", "[1, 2]"}}, "not a JSON object"},
      {{{"package.json", "{\"scenes\": 3}"}}, "is not a list"},
      {{{"package.json", "{\"scenes\": [3]}"}}, "not a path"},
      {{{"package.json", R"({"scenes": ["scenes/Play.json"]})"}}, "lists scenes/Play.json but does not contain it"},
      {{{"package.json", R"({"templates": ["templates/B.json"]})"}}, "lists templates/B.json"},
      {{{"package.json", R"({"scenes": ["scenes/Play.json"]})"}, {"scenes/Play.json", "{oops"}}, "not a scene document"},
      {{{"package.json", R"({"scenes": ["a/Play.json", "b/Play.json"]})"}, {"a/Play.json", kScene}, {"b/Play.json", kScene}},
       "two documents named Play"}};
  for (const auto& [files, reason] : cases) {
    const auto parsed = ContentPackage::parse(archiveOf(files));
    EXPECT_FALSE(parsed.package);
    EXPECT_NE(parsed.error.find(reason), std::string::npos) << parsed.error;
  }
}

class ContentLoaderTest : public ::testing::Test {
 protected:
  // A fresh fixture is made for each test, so the engine and store start without anything from a
  // package.
  HeadlessDriver driver;
  AssetStore store;
};

TEST_F(ContentLoaderTest, PutsScenesTemplatesSoundsAndSpritesWhereTheEngineFindsThem) {
  std::vector<std::vector<std::string>> announced;
  // Subscribed before the load, as the announcement is made during it. The check below expects a
  // single call carrying the list of names, not an empty or repeated one.
  store.onSpritesAdded.add([&](const std::vector<std::string>& names) { announced.push_back(names); });
  const auto result = ContentLoader::load(archiveOf(goodPackage()), driver.engine(), store);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.scenePaths.front(), "scenes/Play.json");
  // Templates are registered beside the scenes, so Board is found in the same place as Play.
  for (const char* name : {"Play", "Other", "Board"}) EXPECT_TRUE(driver.engine().scenes().has(name)) << name;
  EXPECT_TRUE(driver.audio().hasClip("Deal"));
  ASSERT_NE(store.sound("Deal"), nullptr);
  ASSERT_NE(store.font("Sans"), nullptr);
  EXPECT_EQ(announced, (std::vector<std::vector<std::string>>{{"card"}}));
  EXPECT_EQ(store.spriteNames(), std::vector<std::string>{"card"});

  // Goes on to build the scene, which shows that the registered document is usable and not just
  // present under its name.
  driver.engine().loadScene("Play");
  driver.step(0.016f);
  EXPECT_NE(driver.engine().find("Root/Child"), nullptr);
}

TEST_F(ContentLoaderTest, ARefusedPackageAddsNothing) {
  Files files = goodPackage();
  files.emplace_back("scenes/Broken.json", "{");
  // Index 0 is package.json. The broken scene is listed after a good one, so a loader that
  // registered scenes while still parsing would leave Play behind; everything must be parsed
  // before anything is added.
  files[0].second = R"({"scenes": ["scenes/Play.json", "scenes/Broken.json"]})";
  const auto result = ContentLoader::load(archiveOf(files), driver.engine(), store);
  EXPECT_FALSE(result.ok());
  EXPECT_TRUE(result.scenePaths.empty());
  EXPECT_FALSE(driver.engine().scenes().has("Play"));
  EXPECT_TRUE(store.spriteNames().empty());
  EXPECT_TRUE(store.soundNames().empty());
}

}  // namespace
}  // namespace eng
