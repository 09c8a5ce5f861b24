#pragma once
#include "core/FaceSprite.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shell/PlayerOptions.h"

namespace eng {
class Engine;
}

namespace VOK {

// Keeps every card face on show in the face set the player chose (four-colour deck, large
// indices): when either switch changes and when a scene has loaded, each object showing a card
// face is given the same card's face of the chosen set. Only sprite names change; the boards
// and their saved games never hear of it.
class FaceSetSwitch : public eng::Component {
 public:
  // The set the switches choose now.
  static CORE::FaceLook Current();
  // The same card's face in the chosen set; any other sprite unchanged.
  static std::string Chosen(const std::string& sprite);
  // Gives every face on show the chosen set's picture.
  static void ApplyTo(const eng::Engine& engine);
  // Puts one switch on a persistent object of the engine, for the whole run.
  static void Attach(eng::Engine& engine);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void OnOptionChanged(PlayerOption option, bool on);

  eng::Event<>::HandlerId _sceneLoaded = 0;
};

}  // namespace VOK
