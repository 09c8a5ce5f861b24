#include "app/launch/ControllerCatalogue.h"

#include "engine/scene/ControllerRegistry.h"
#include "shell/AllGameController.h"
#include "shell/ChangeScene.h"
#include "shell/FlashPage.h"
#include "services/ServiceControllers.h"
#include "shell/ShellControllers.h"
#include "solitaire_play/SOLScreenRegistry.h"
#include "spider_play/SPIScreenRegistry.h"
#include "web/GameWebServices.h"
#include "web/PromotionControllers.h"
#include "web/SOLWebService.h"

namespace app {

void ControllerCatalogue::registerAll(eng::ControllerRegistry& registry) {
  // Start-up and scene flow.
  registry.add<VOK::FlashPage>("FlashPage");
  registry.add<VOK::AllGameController>("AllGameController");
  registry.add<VOK::ChangeScene>("ChangeScene");
  // The web-service client and the start-up object that starts it.
  registry.add<VOK::CORE::GameWebServices>("GameWebServices");
  registry.add<VOK::CORE::SOLWebService>("SOLWebService");
  // Menu and popups.
  VOK::ShellControllers::Register(registry);
  // Cross-promotion: the menu's promotion button and popups.
  VOK::CORE::RegisterPromotionControllers(registry);
  // Leaderboards and the daily reminder.
  VOK::ServiceControllers::Register(registry);
  // The Klondike screen.
  VOK::SOLITAIRE::SOLScreenRegistry::Register(registry);
  // The Spider screen.
  VOK::SPIDER::SPIScreenRegistry::Register(registry);
}

}  // namespace app
