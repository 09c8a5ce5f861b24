/*
 * Adds a confirming button to the exit popup; the base's awake runs first and binds the one that
 * declines.
 */
#include "shell/Exit.h"

#include "engine/Engine.h"

namespace VOK {

Exit::Exit(const nlohmann::json& params)
    : ExitPopupBase(params), _yesPath(params.value("yes", std::string("Window/Panel/Yes"))) {}

void Exit::awake() {
  ExitPopupBase::awake();
  Bind(_yesPath, [this] { ExitFunction(); });
}

void Exit::ExitFunction() {
  Click();
  engine().quit();
}

}  // namespace VOK
