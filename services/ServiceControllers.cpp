/*
 * Ties type-name strings to component classes. The strings are what scene documents hold, so
 * renaming a class must leave its string unchanged.
 */
#include "services/ServiceControllers.h"

#include "engine/scene/ControllerRegistry.h"
#include "services/GameServiceController.h"
#include "services/LeaderBoardScreen.h"
#include "services/LocalNotification.h"

namespace VOK {

void ServiceControllers::Register(eng::ControllerRegistry& registry) {
  registry.add<LocalNotification>("LocalNotification");
  registry.add<GameServiceController>("GameServiceController");
  registry.add<LeaderBoardScreen>("LeaderBoardScreen");
}

}  // namespace VOK
