#pragma once

namespace eng {
class ControllerRegistry;
}

namespace VOK::CORE {

// Registers the cross-promotion controllers under the type names the scene documents use:
// "SOLShowGameOther" (the promotion button), "Promotion" and "MoreGame" (the two popups).
void RegisterPromotionControllers(eng::ControllerRegistry& registry);

}  // namespace VOK::CORE
