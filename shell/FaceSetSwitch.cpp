/*
 * Keeps card face sprites in step with the two face options. One persistent object listens for
 * option changes and scene loads and repaints the matching objects, while Chosen gives the right
 * name to code that sets a sprite itself.
 */
#include "shell/FaceSetSwitch.h"

#include "engine/Engine.h"

namespace VOK {

CORE::FaceLook FaceSetSwitch::Current() {
  return {PlayerOptions::Get(PlayerOption::FourColour), PlayerOptions::Get(PlayerOption::LargeIndices)};
}

std::string FaceSetSwitch::Chosen(const std::string& sprite) { return CORE::FaceSpriteIn(sprite, Current()); }

void FaceSetSwitch::ApplyTo(const eng::Engine& engine) {
  const CORE::FaceLook look = Current();
  engine.forEachObject([&look](eng::SceneObject& object) {
    // Searching backwards from position 0 makes this a prefix test, so other sprites are left
    // alone.
    if (object.sprite().rfind("face_", 0) == 0) object.setSprite(CORE::FaceSpriteIn(object.sprite(), look));
    return true;
  });
}

void FaceSetSwitch::Attach(eng::Engine& engine) {
  eng::SceneObject& holder = engine.createObject("FaceSetSwitch");
  // Without this the holder, and its subscriptions, would go with the scene it was made in.
  holder.markPersistent();
  holder.addComponent<FaceSetSwitch>();
}

void FaceSetSwitch::onEnable() {
  PlayerOptions::Changed().subscribe(this, &FaceSetSwitch::OnOptionChanged);
  eng::Engine* owner = &engine();
  _sceneLoaded = owner->onSceneLoaded.add([owner] { ApplyTo(*owner); });
  // Objects already in the scene get no load event, so they are repainted at once.
  ApplyTo(*owner);
}

void FaceSetSwitch::onDisable() {
  PlayerOptions::Changed().unsubscribe(this, &FaceSetSwitch::OnOptionChanged);
  engine().onSceneLoaded.remove(_sceneLoaded);
}

void FaceSetSwitch::OnOptionChanged(PlayerOption option, bool) {
  if (option == PlayerOption::FourColour || option == PlayerOption::LargeIndices) ApplyTo(engine());
}

}  // namespace VOK
