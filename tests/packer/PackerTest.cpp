/*
 * Checks the packer from source folder to stored file, using the game's own reader and decipherer
 * as the judge. SetUp lays out a small tree of art, fonts and content under a temporary root, and
 * tests overwrite or add files before they load or build. The build helper loads the art manifest
 * and hands it to PackageBuilder with the folders, and the archive then goes to ContentPackage or
 * through PackedFile and Encrypt. The picture, sound and font files hold plain text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/ContentPackage.h"
#include "storage/Encrypt.h"
#include "tools/packer/ArtManifest.h"
#include "tools/packer/PackageBuilder.h"
#include "tools/packer/PackageSpec.h"
#include "tools/packer/PackedFile.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using VOK::UTILS::Encrypt;

// Uses both sprite groups of the manifest, one of them in a child object, so a sprite check that
// follows children finds both names in the art.
const char* const kScene = R"({"objects": [{"name": "Logo", "sprite": "logo", "children": [{"name": "Bar", "sprite": "bar"}]}]})";

class PackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("packer_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The folder name is made of the seed and the test name and can repeat between runs, so what
    // an earlier run left is cleared first.
    fs::remove_all(root_);
    // Scenes refer to a picture by its group, not by its file name.
    write("art/manifest.json", R"({"images": [{"file": "logo.png", "group": "logo"}, {"file": "bar.png", "group": "bar"}],
                                  "sounds": [{"file": "Deal.wav", "name": "Deal", "index": 2}]})");
    write("art/logo.png", "logo-png");
    write("art/bar.png", "bar-png");
    write("art/Deal.wav", "deal-wav");
    write("fonts/Sans.ttf", "sans-ttf");
    write("content/scenes/Menu.json", kScene);
    write("content/templates/Board.json", kScene);
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string& relative, const std::string& text) {
    const fs::path path = root_ / relative;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string at(const std::string& relative) const { return (root_ / relative).string(); }

  ArtManifest art() {
    std::string error;
    auto manifest = ArtManifest::load(at("art"), error);
    EXPECT_TRUE(manifest) << error;
    return *manifest;
  }

  // The manifest is read anew on each call, so changes a test made to the art count. It is passed
  // by address and must live until the builder returns.
  PackageBuilder::Result build(const PackageSpec& contents) {
    const ArtManifest manifest = art();
    return PackageBuilder::build({at("content"), "mainmenu", at("fonts"), &manifest}, contents);
  }

  fs::path root_;
};

// The names read back differ in form: a scene path keeps its folder and extension, while the
// template and the font are known by the file name without them. The sound takes its name from the
// manifest.
TEST_F(PackerTest, BuildsAPackageTheGameReads) {
  PackageSpec contents;
  contents.scenes = {"Menu"};
  contents.templates = {"Board"};
  contents.art = contents.sounds = true;
  contents.fonts = {"Sans.ttf"};
  auto built = build(contents);
  ASSERT_TRUE(built.archive) << built.error;
  EXPECT_EQ(built.summary, "1 scene, 1 template, 2 sprites, 1 sound, 1 font");

  const auto parsed = eng::ContentPackage::parse(*built.archive);
  ASSERT_TRUE(parsed.package) << parsed.error;
  EXPECT_EQ(parsed.package->name(), "mainmenu");
  EXPECT_EQ(parsed.package->scenePaths(), std::vector<std::string>{"scenes/Menu.json"});
  EXPECT_EQ(parsed.package->templates().front().first, "Board");
  EXPECT_EQ(parsed.package->sprites().size(), 2u);
  EXPECT_EQ(parsed.package->sounds().front().first, "Deal");
  EXPECT_EQ(parsed.package->fonts().front().first, "Sans");
}

// Each scene is built alone, so its error can come from no other. Missing is never written, Typo
// is valid JSON with an unknown sprite, and Broken is not JSON at all.
TEST_F(PackerTest, RefusesContentTheGameCouldNotUse) {
  write("content/scenes/Typo.json", R"({"objects": [{"name": "X", "sprite": "lgoo"}]})");
  write("content/scenes/Broken.json", "{not json");
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"Missing"}, "cannot read"},
      {{"Typo"}, "uses sprites that are not in the art: lgoo"},
      {{"Broken"}, "is not a scene document"}};
  for (const auto& [scenes, reason] : cases) {
    PackageSpec contents;
    contents.scenes = scenes;
    const auto built = build(contents);
    EXPECT_FALSE(built.archive);
    EXPECT_NE(built.error.find(reason), std::string::npos) << built.error;
  }
  PackageSpec contents;
  contents.fonts = {"Absent.ttf"};
  EXPECT_NE(build(contents).error.find("Absent.ttf"), std::string::npos);
}

// An empty object is a valid spec, since every key is optional. A name with a slash is refused,
// and so is a value of the wrong JSON type, such as a string where a list belongs.
TEST_F(PackerTest, PackageSpecAcceptsOnlyPlainNames) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"scenes": ["MainMenu"], "art": true})", true},
      {R"({})", true},
      {R"({"scenes": ["../../etc/passwd"]})", false},
      {R"({"scenes": ["sub/Menu"]})", false},
      {R"({"fonts": ["/usr/share/x.ttf"]})", false},
      {R"({"scenes": "MainMenu"})", false},
      {R"({"art": "yes"})", false},
      {R"([1])", false}};
  for (const auto& [text, ok] : cases) {
    write("contents.json", text);
    std::string error;
    EXPECT_EQ(PackageSpec::load(at("contents.json"), error).has_value(), ok) << text << " " << error;
  }
}

TEST_F(PackerTest, ArtManifestRefusesFilesOutsideTheArtFolder) {
  // Replaces the manifest from SetUp.
  write("art/manifest.json", R"({"images": [{"file": "../secret.png"}], "sounds": []})");
  std::string error;
  EXPECT_FALSE(ArtManifest::load(at("art"), error));
  EXPECT_NE(error.find("not a valid art manifest"), std::string::npos);
}

// The name key only makes the file name, and the data key only enciphers the contents. Encrypt
// must be initialised with the same data key before it can decipher the file.
TEST_F(PackerTest, StoredFileDecipheredByTheGameIsTheArchive) {
  PackageSpec contents;
  contents.scenes = {"Menu"};
  auto built = build(contents);
  ASSERT_TRUE(built.archive);
  const std::string keyData = "dataKeyForTheTest_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGH";
  const std::string keyName = "nameKeyForTheTest_0123456789abcdefghijklmnopqrstuvwxyzABCDEFGH";
  const std::string stored = PackedFile::storedName(keyName, "mainmenu");
  EXPECT_EQ(stored, Encrypt::EncryptName(keyName, "mainmenu") + ".up");
  std::string error;
  // Nothing has made the "out" folder yet, so write has to create it.
  ASSERT_TRUE(PackedFile::write(*built.archive, keyData, at("out/" + stored), error)) << error;

  std::ifstream in(at("out/" + stored), std::ios::binary);
  // The extra parentheses keep this from being read as a function declaration.
  const eng::Bytes onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(onDisk, *built.archive);
  Encrypt::Initialize(keyData, "");
  const auto deciphered = Encrypt::DecryptFile(at("out/" + stored));
  ASSERT_TRUE(deciphered);
  EXPECT_EQ(*deciphered, *built.archive);
  EXPECT_FALSE(PackedFile::write(*built.archive, "", at("out/x.up"), error));
}

}  // namespace
}  // namespace packer
