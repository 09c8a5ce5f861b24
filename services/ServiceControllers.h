#pragma once

namespace eng {
class ControllerRegistry;
}

namespace VOK {

// Registers the controllers of the platform services under the type names scene documents use:
// "LocalNotification", "GameServiceController" and "LeaderBoardScreen".
class ServiceControllers {
 public:
  static void Register(eng::ControllerRegistry& registry);
};

}  // namespace VOK
