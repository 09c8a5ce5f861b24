/*
 * Gives every start-up test its own folders, settings, asset store and memory-only preferences,
 * then runs the real splash controller on packages written by the test. The order is SetUp, then
 * the write helpers, then start, because the first frame inside start already loads the packages.
 * The splash scene is built from text held here, while the menu, play scene and boards come out of
 * the packages. Platform files, asset store and FlashPage results are shared by the whole process,
 * so they are set afresh for each test.
 */
#include "tests/startup/StartupFixture.h"

#include <unistd.h>

#include "app/launch/ControllerCatalogue.h"
#include "engine/content/ArchiveWriter.h"
#include "engine/content/AssetStore.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneDocumentJson.h"
#include "shell/FlashPage.h"
#include "shell/GameConfig.h"
#include "storage/AppSettings.h"
#include "tools/packer/PackedFile.h"

namespace VOK::test {
namespace {

namespace fs = std::filesystem;

// The paths in the controller's parameters must match the object names above them. Landscape
// begins inactive, so the portrait layout is the one shown until the controller decides.
const char* const kSplash = R"({"objects": [
  {"name": "Splash", "canvas": true, "children": [
    {"name": "Background", "sprite": "bg"},
    {"name": "Portrait", "children": [{"name": "Bar", "sprite": "bar", "fill": {"amount": 0.5}}]},
    {"name": "Landscape", "active": false, "children": [{"name": "Bar", "sprite": "bar"}]}]},
  {"name": "FlashPage", "controllers": [{"type": "FlashPage", "params": {
    "bg": "Splash/Background", "spritesBG": ["bg_portrait", "bg_landscape"],
    "portrait": "Splash/Portrait", "landScape": "Splash/Landscape",
    "loadingPortrait": "Splash/Portrait/Bar", "loadingLandscape": "Splash/Landscape/Bar"}}]}]})";

// The order of effectWin is the order in which the shapes are handed out by index, and the tests
// rely on it.
const char* const kPlay = R"({"objects": [
  {"name": "MainCanvas", "canvas": true, "children": [
    {"name": "Canvas", "stretch": true},
    {"name": "Effects", "children": [{"name": "Star"}, {"name": "Heart"}, {"name": "Square"}, {"name": "Circle"}]}]},
  {"name": "Root", "controllers": [{"type": "AllGameController", "params": {
    "mainCanvas": "MainCanvas", "solitaire": "Solitaire", "spider": "Spider",
    "effectWin": ["MainCanvas/Effects/Star", "MainCanvas/Effects/Heart", "MainCanvas/Effects/Square",
                  "MainCanvas/Effects/Circle"]}}]}]})";

// The title goes into the JSON unescaped, so it must not contain quotes or backslashes.
std::string boardTemplate(const std::string& title) {
  return R"({"objects": [{"name": "Title", "text": {"value": ")" + title + R"("}}]})";
}

}  // namespace

void StartupFixture::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("startup_") + test->test_suite_name() + "_" + test->name();
  // Names of parameterised tests contain slashes, such as Packages/FlashPageFailureTest, which
  // would otherwise turn into nested folders.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  // The temporary folder is shared by every test run on the machine: the process id keeps
  // runs of other build trees from clearing this one's folder.
  root_ = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  // Process ids are reused, so an earlier run that broke off may have left a folder of this name.
  fs::remove_all(root_);
  fs::create_directories(dataFolder());
  eng::Platform::setFiles(std::make_shared<eng::LocalFileSystem>(dataFolder(), writableFolder()));
  eng::Platform::useMemoryPrefs();
  CORE::AppSettings::Install(CORE::AppSettings::Load(std::string(CARDOLIA_SOURCE_DIR) + "/data/settings.json"));
  // A new store keeps sprites loaded by an earlier test from satisfying a lookup in this one.
  eng::AssetStore::install(std::make_shared<eng::AssetStore>());
  FlashPage::ResetRun();
}

void StartupFixture::TearDown() {
  FlashPage::ResetRun();
  // The file system is dropped before the folder it points to is deleted.
  eng::Platform::setFiles(nullptr);
  fs::remove_all(root_);
}

// Tests that read or damage a package need this name too, since the file on disk is not called by
// the plain package name.
std::string StartupFixture::storedName(const std::string& package) const {
  return packer::PackedFile::storedName(GameConfig::KEY_NAME(), package);
}

// An empty key means the regular data key. Whatever the key, the file name is derived in the usual
// way, so a package with another key is still found and fails only when its content is read.
// Writing a name again replaces the earlier package.
void StartupFixture::writePackage(const std::string& name, const Files& files, const std::string& key) {
  eng::ArchiveWriter writer;
  for (const auto& [entry, text] : files) writer.add(entry, eng::Bytes(text.begin(), text.end()));
  std::string error;
  ASSERT_TRUE(packer::PackedFile::write(*writer.finish(), key.empty() ? GameConfig::KEY_DATA() : key,
                                        dataFolder() + "/" + storedName(name), error))
      << error;
}

// Skips both the archive and the packer, so the bytes land in the package's place exactly as
// given.
void StartupFixture::writeRaw(const std::string& name, const std::string& bytes) {
  eng::Platform::files().writeFile(dataFolder() + "/" + storedName(name), eng::Bytes(bytes.begin(), bytes.end()));
}

void StartupFixture::writeGoodPackages() {
  writePackage("mainmenu", {{"package.json", R"({"scenes": ["scenes/MenuScene.json"]})"},
                            {"scenes/MenuScene.json", R"({"objects": [{"name": "Menu"}]})"}});
  // The first scene listed becomes the play scene, so PlayScene has to stay ahead of Second.
  writePackage("gameplay", {{"package.json", R"({"scenes": ["scenes/PlayScene.json", "scenes/Second.json"],
                                                "templates": ["templates/Solitaire.json", "templates/Spider.json"]})"},
                            {"scenes/PlayScene.json", kPlay},
                            {"scenes/Second.json", "{}"},
                            {"templates/Solitaire.json", boardTemplate("Klondike")},
                            {"templates/Spider.json", boardTemplate("Spider")}});
  // The sprite and the sound hold placeholder text instead of real media; the tests only look them
  // up by name.
  writePackage("dupplicate", {{"package.json", "{}"}, {"sprites/bg_portrait.png", "png"}, {"sounds/Deal.wav", "wav"}});
}

std::unique_ptr<eng::HeadlessDriver> StartupFixture::start(int width, int height) {
  auto driver = std::make_unique<eng::HeadlessDriver>(width, height);
  // The splash document refers to its controller by type name, so the types are registered before
  // the scene is loaded.
  app::ControllerCatalogue::registerAll(driver->engine().controllers());
  driver->engine().scenes().add("Splash", *eng::parseSceneDocument(kSplash));
  driver->engine().loadScene("Splash");
  // Loading the packages falls within this frame, which is why tests can read the scene names or
  // the load error as soon as start returns.
  driver->step(1.0f / 60.0f);
  return driver;
}

}  // namespace VOK::test
