#pragma once

namespace eng {
class ControllerRegistry;
}

namespace VOK {

// Registers the shell's controllers under the type names the scene documents use.
class ShellControllers {
 public:
  static void Register(eng::ControllerRegistry& registry);
};

}  // namespace VOK
