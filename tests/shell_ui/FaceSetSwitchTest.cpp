/*
 * Takes a snapshot of the sprite of every object in the menu, changes the player's switches and
 * compares the new snapshot with the names CORE::FaceSpriteIn gives. One test flips the switches
 * while the menu is open, the other sets them before the scene is loaded. In both, FaceSetSwitch
 * is attached to the engine first.
 */
#include "shell/FaceSetSwitch.h"

#include <map>
#include <string>

#include "engine/Engine.h"
#include "shell/PlayerOptions.h"
#include "tests/shell/FaceLookScope.h"
#include "tests/shell_ui/ShellScene.h"

// The face-set switch on the menu: the fans of cards follow the four-colour and large-index
// switches at once and at every scene load; no other sprite changes.
namespace VOK {
namespace {

class FaceSetSwitchTest : public ShellScene {
 protected:
  static void Choose(CORE::FaceLook look) { ::VOK::test::FaceLookScope::Choose(look); }
  ::VOK::test::FaceLookScope faces;
  // The sprite of every object, but for the options page's toggles, which show the switches.
  std::map<const eng::SceneObject*, std::string> Sprites() {
    // Keyed by object address, so two snapshots can be compared only while the same scene stays
    // loaded.
    std::map<const eng::SceneObject*, std::string> sprites;
    Engine().forEachObject([&](eng::SceneObject& object) {
      // Starts at the object itself and climbs to the root, so the page and everything below it
      // are left out.
      for (const eng::SceneObject* up = &object; up; up = up->parent())
        if (up->name() == "OptionsPage") return true;
      if (!object.sprite().empty()) sprites[&object] = object.sprite();
      return true;
    });
    return sprites;
  }
};

TEST_F(FaceSetSwitchTest, MenuFansFollowTheSwitchesAndNothingElseChanges) {
  FaceSetSwitch::Attach(Engine());
  OpenMenu();
  const std::map<const eng::SceneObject*, std::string> plain = Sprites();
  int faces = 0;
  for (const auto& [object, sprite] : plain) faces += sprite.rfind("face_", 0) == 0 ? 1 : 0;
  // Without any faces on show the comparisons below would prove nothing.
  ASSERT_GE(faces, 6) << "the menu shows its fans of cards";

  // The look lists four colours first, then large indices. The last case switches both off again
  // and has to lead back to the plain sprites.
  const struct {
    CORE::FaceLook look;
    const char* queenOfDiamonds;
  } cases[] = {
      {{true, false}, "face_Q_diamond_c4"},
      {{false, true}, "face_Q_diamond_big"},
      {{true, true}, "face_Q_diamond_c4_big"},
      {{false, false}, "face_Q_diamond"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.queenOfDiamonds);
    Choose(c.look);
    const std::map<const eng::SceneObject*, std::string> now = Sprites();
    ASSERT_EQ(now.size(), plain.size());
    int queens = 0;
    for (const auto& [object, sprite] : plain) {
      // The expected name comes from the plain snapshot, not from the previous case, so the cases
      // do not build on each other.
      EXPECT_EQ(now.at(object), CORE::FaceSpriteIn(sprite, c.look)) << object->name();
      // Compares with a name written out in full, because the line above would not notice a
      // mistake in FaceSpriteIn that the switch shares.
      queens += sprite == "face_Q_diamond" && now.at(object) == c.queenOfDiamonds ? 1 : 0;
    }
    EXPECT_GE(queens, 1);
  }
}

TEST_F(FaceSetSwitchTest, AFreshlyLoadedSceneShowsTheChosenSet) {
  FaceSetSwitch::Attach(Engine());
  Choose({true, true});
  OpenMenu();
  int faces = 0;
  for (const auto& [object, sprite] : Sprites()) {
    if (sprite.rfind("face_", 0) != 0) continue;
    ++faces;
    EXPECT_TRUE(sprite.ends_with("_big")) << object->name() << " shows " << sprite;
    // Applying the look to a sprite that already has it must change nothing, so equality shows
    // that the sprite is in the chosen set.
    EXPECT_EQ(sprite, CORE::FaceSpriteIn(sprite, {true, true})) << object->name();
  }
  EXPECT_GE(faces, 6);
}

}  // namespace
}  // namespace VOK
