#pragma once

namespace eng {
class ControllerRegistry;
}

namespace app {

// Every controller type that scene documents may attach, by the name documents use.
class ControllerCatalogue {
 public:
  static void registerAll(eng::ControllerRegistry& registry);
};

}  // namespace app
