#include "app/launch/ControllerCatalogue.h"

#include "engine/scene/ControllerRegistry.h"
#include "shell/AllGameController.h"
#include "shell/ChangeScene.h"
#include "shell/FlashPage.h"
#include "shell/ShellControllers.h"
#include "solitaire_play/SOLScreenRegistry.h"
#include "web/PromotionControllers.h"

namespace app {

void ControllerCatalogue::registerAll(eng::ControllerRegistry& registry) {
  // Start-up and scene flow.
  registry.add<VOK::FlashPage>("FlashPage");
  registry.add<VOK::AllGameController>("AllGameController");
  registry.add<VOK::ChangeScene>("ChangeScene");
  // Menu and popups.
  VOK::ShellControllers::Register(registry);
  // Cross-promotion: the menu's promotion button and popups.
  VOK::CORE::RegisterPromotionControllers(registry);
  // The Klondike screen.
  VOK::SOLITAIRE::SOLScreenRegistry::Register(registry);
}

}  // namespace app
