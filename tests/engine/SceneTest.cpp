/*
 * Drives scenes from JSON text to live objects on a headless engine: parsing, building, layout by
 * orientation, switching and error reports. The fixture registers a GoButton controller, a parsed
 * "menu" and a "play" scene built by a function; tests load one by name and step a frame before
 * looking at the result. GoButton writes its life cycle to a log that the fixture lends it through
 * a global pointer. The later tests parse their own documents, with malformed fields among them,
 * and read the captured log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/HeadlessDriver.h"
#include "engine/platform/ScopedLogCapture.h"
#include "engine/scene/PathShape.h"
#include "engine/scene/SceneDocumentJson.h"

namespace {

using Log = std::vector<std::string>;

// Points at the running fixture's log and is null outside SetUp to TearDown; GoButton checks it
// before each write, since the engine creates the component and cannot hand it a log.
Log* gLog = nullptr;

// A controller made by name from a document; finds its target through its params.
class GoButton : public eng::Component {
 public:
  explicit GoButton(const nlohmann::json& params)
      : scene_(params.value("scene", "")), label_(params.value("label", "")) {}

 protected:
  // Resolves the label path to an object and hooks the click. The lookup belongs here rather than
  // in the constructor, which only has the params. The click handler captures this, so it relies
  // on the component living as long as its button can be clicked.
  void awake() override {
    if (gLog) gLog->push_back("awake " + object().name());
    label = engine().find(label_);
    if (object().button()) object().button()->onClick.add([this] { engine().loadScene(scene_); });
  }
  void onDestroy() override {
    if (gLog) gLog->push_back("destroy " + object().name());
  }

 public:
  eng::SceneObject* label = nullptr;

 private:
  std::string scene_;
  std::string label_;
};

// Play has no plain position, only one for each orientation, so its place shows which layout was
// applied. Its label param is a full path from the root object.
constexpr const char* kMenu = R"({
  "name": "menu",
  "objects": [
    {"name": "Canvas", "canvas": true, "children": [
      {"name": "Title", "position": [0, 400], "size": [600, 100],
       "text": {"value": "Cards", "size": 64, "color": [1, 1, 0], "align": "center", "bold": true}},
      {"name": "Play", "sprite": "button", "size": [300, 120], "drawOrder": 10, "hitTest": true,
       "button": true, "portrait": {"position": [0, -200]}, "landscape": {"position": [400, 0]},
       "controllers": [{"type": "GoButton", "params": {"scene": "play", "label": "Canvas/Title"}}]},
      {"name": "Loading", "sprite": "bar", "size": [500, 20], "fill": {"amount": 0.25},
       "anchor": [0.5, 0], "position": [0, 40]}
    ]}
  ]})";

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gLog = &log;
    engine.controllers().add<GoButton>("GoButton");
    auto menu = eng::parseSceneDocument(kMenu);
    // A fatal assertion, because the next line dereferences the parsed document.
    ASSERT_TRUE(menu.has_value());
    engine.scenes().add("menu", *menu);
    engine.scenes().add("play", [](eng::Engine& e) { e.createObject("Board").setSprite("felt"); });
  }
  // Runs before the fixture's members are destroyed, so objects that die with the driver find a
  // null pointer and do not write to the log.
  void TearDown() override { gLog = nullptr; }

  Log log;
  eng::HeadlessDriver driver;
  // Must stay declared after driver: members are initialised in declaration order and this
  // reference is taken from it.
  eng::Engine& engine = driver.engine();
};

TEST_F(SceneTest, ADocumentBuildsObjectsWidgetsAndControllers) {
  engine.loadScene("menu");
  driver.step(0.016f);
  EXPECT_EQ(engine.sceneName(), "menu");
  eng::SceneObject* play = engine.find("Canvas/Play");
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->sprite(), "button");
  EXPECT_EQ(play->drawOrder(), 10);
  // The (0, -200) comes from the portrait block, so the driver starts in portrait.
  EXPECT_EQ(play->localPosition(), (eng::Vec2{0, -200}));
  ASSERT_NE(play->getComponent<GoButton>(), nullptr);
  // Compares pointers: the label must be the very Title object in the tree, not one that merely
  // has its name.
  EXPECT_EQ(play->getComponent<GoButton>()->label, engine.find("Canvas/Title"));
  const eng::Text* title = engine.find("Canvas/Title")->text();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->value(), "Cards");
  EXPECT_TRUE(title->bold());
  EXPECT_EQ(title->color(), eng::Color(1, 1, 0, 1));
  EXPECT_FLOAT_EQ(engine.find("Canvas/Loading")->fillBar()->amount(), 0.25f);
  ASSERT_NE(driver.renderer().findText("Cards"), nullptr);
  const eng::RecordedDraw* bar = driver.renderer().findObject("Loading");
  ASSERT_NE(bar, nullptr);
  // The expected width is in world units: 500 canvas units are 5 here, so a fill of 0.25 draws
  // 1.25.
  EXPECT_NEAR(bar->worldRect.width, 5.0f * 0.25f, 1e-4f);  // a quarter of a 500-unit bar
}

TEST_F(SceneTest, LayoutFollowsTheOrientation) {
  engine.loadScene("menu");
  driver.step(0.016f);
  driver.resize(1280, 720);
  // No step lies between the resize and this check, so the layout has to be applied within resize
  // itself.
  EXPECT_EQ(engine.find("Canvas/Play")->localPosition(), (eng::Vec2{400, 0}));
  driver.resize(720, 1280);
  EXPECT_EQ(engine.find("Canvas/Play")->localPosition(), (eng::Vec2{0, -200}));
}

TEST_F(SceneTest, TheSceneSwitchesAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
  engine.loadScene("menu");
  driver.step(0.016f);
  eng::SceneObject& service = engine.createObject("SoundController");
  service.markPersistent();
  // Held as a reference object instead of a raw pointer, because the switch destroys Play; get()
  // then returns null where a raw pointer would dangle.
  eng::ObjectRef play = engine.find("Canvas/Play")->ref();
  driver.tap(*play.get());  // the button loads "play" during this frame
  EXPECT_EQ(engine.sceneName(), "play");
  EXPECT_EQ(play.get(), nullptr);
  EXPECT_NE(engine.find("Board"), nullptr);
  EXPECT_EQ(engine.find("SoundController"), &service);
  EXPECT_TRUE(service.persistent());
  // Compares the whole log, so a second awake, a missing destroy or a swapped order would fail.
  EXPECT_EQ(log, (Log{"awake Play", "destroy Play"}));
  // Board was created as the last frame ended, so it takes one more frame before its sprite is
  // drawn and the old button is gone from the recorded draws.
  driver.step(0.016f);
  EXPECT_EQ(driver.renderer().countSprite("felt"), 1u);
  EXPECT_EQ(driver.renderer().countSprite("button"), 0u);
}

TEST_F(SceneTest, AnUnknownSceneIsLoggedAndChangesNothing) {
  eng::ScopedLogCapture capture;
  engine.loadScene("menu");
  driver.step(0.016f);
  engine.loadScene("credits");
  // The step gives a wrongly accepted request the chance to take effect before the scene name is
  // checked.
  driver.step(0.016f);
  EXPECT_EQ(engine.sceneName(), "menu");
  EXPECT_TRUE(capture.contains("Scene not found: credits"));
}

TEST(SceneDocumentJson, BadInputIsLoggedAndSafe) {
  eng::ScopedLogCapture capture;
  // Three kinds of refusal: text that is not JSON, JSON whose root is not an object, and an object
  // whose "objects" is not a list.
  EXPECT_FALSE(eng::parseSceneDocument("{not json").has_value());
  EXPECT_FALSE(eng::parseSceneDocument("[1, 2]").has_value());
  EXPECT_FALSE(eng::parseSceneDocument(R"({"objects": 3})").has_value());
  // One bad field must not cost the whole object. The text position falls back to (0, 0), the
  // single number 2 scales both axes, the plain 45 becomes a rotation about z, and 1.5 leaves the
  // draw order unset because it is not whole. Of the two controllers, the one without a type is
  // dropped and "Missing" is kept.
  auto doc = eng::parseSceneDocument(R"({"objects": [
      {"name": "A", "position": "left", "scale": 2, "rotation": 45, "drawOrder": 1.5,
       "controllers": [{"params": {}}, {"type": "Missing"}], "children": [7]}]})");
  ASSERT_TRUE(doc.has_value());
  ASSERT_EQ(doc->objects.size(), 1u);
  const eng::ObjectSpec& a = doc->objects[0];
  EXPECT_EQ(a.position, (eng::Vec2{0, 0}));
  EXPECT_EQ(a.scale, (eng::Vec2{2, 2}));
  EXPECT_EQ(a.rotation.z, 45.0f);
  EXPECT_FALSE(a.drawOrder.has_value());
  EXPECT_EQ(a.controllers.size(), 1u);
  EXPECT_TRUE(capture.contains("A: field \"position\" has the wrong type"));
  EXPECT_TRUE(capture.contains("a controller without a type is skipped"));

  eng::HeadlessDriver driver;
  driver.engine().scenes().add("s", *doc);
  driver.engine().loadScene("s");
  driver.step(0.016f);
  EXPECT_NE(driver.engine().find("A"), nullptr);
  // The parser cannot know which controller types are registered, so an unknown one is reported
  // when the scene is built, and its object is still created.
  EXPECT_TRUE(capture.contains("Unknown controller type: Missing"));
}

}  // namespace

namespace {

// Follows points from a document to world space. With scale 2 and position (1, 2), the point (0,
// 1) becomes (0 * 2 + 1, 1 * 2 + 2) = (1, 4). The entry "x" is skipped without leaving a gap, so
// index 2 is the point (0, -1), which lands on (1, 0). Index 9 is out of range and gives the
// object's own position.
TEST(PathShape, GivesWorldVerticesThroughTheObjectsPlacementAndComesFromDocuments) {
  eng::ScopedLogCapture capture;
  eng::HeadlessDriver driver;
  auto doc = eng::parseSceneDocument(R"({"objects": [{"name": "Star", "position": [1, 2], "scale": 2,
      "controllers": [{"type": "PathShape", "params": {"points": [[0, 1], [1, 0], "x", [0, -1]]}}]}]})");
  ASSERT_TRUE(doc.has_value());
  driver.engine().scenes().add("win", *doc);
  driver.engine().loadScene("win");
  driver.step(0.016f);
  eng::SceneObject* star = driver.engine().find("Star");
  ASSERT_NE(star, nullptr);
  const auto* path = star->getComponent<eng::PathShape>();
  ASSERT_NE(path, nullptr);
  ASSERT_EQ(path->vertexCount(), 3u);
  EXPECT_EQ(path->worldVertex(0), (eng::Vec2{1, 4}));
  EXPECT_EQ(path->worldVertex(2), (eng::Vec2{1, 0}));
  EXPECT_EQ(path->worldVertex(9), (eng::Vec2{1, 2}));
  EXPECT_EQ(path->worldVertices().size(), 3u);
  EXPECT_TRUE(capture.contains("PathShape point skipped: \"x\""));
}

}  // namespace
