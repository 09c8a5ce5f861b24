/*
 * Ties each type-name string to the component class it stands for; renaming one here means
 * renaming it in the scene documents.
 */
#include "web/PromotionControllers.h"

#include "engine/scene/ControllerRegistry.h"
#include "web/MoreGame.h"
#include "web/Promotion.h"
#include "web/SOLShowGameOther.h"

namespace VOK::CORE {

void RegisterPromotionControllers(eng::ControllerRegistry& registry) {
  registry.add<SOLShowGameOther>("SOLShowGameOther");
  registry.add<Promotion>("Promotion");
  registry.add<MoreGame>("MoreGame");
}

}  // namespace VOK::CORE
