/*
 * Links the shell's controller classes to the names by which scene documents ask for them, in one
 * call on the given registry.
 */
#include "shell/ShellControllers.h"

#include "engine/scene/ControllerRegistry.h"
#include "shell/BackgroundFit.h"
#include "shell/DealNumberPopup.h"
#include "shell/Exit.h"
#include "shell/LeaderBoardPopup.h"
#include "shell/MainMenu.h"
#include "shell/PopupAnimator.h"
#include "shell/PrefabInstance.h"
#include "shell/Rating.h"
#include "shell/ReplayBar.h"
#include "shell/Setting.h"
#include "shell/StatisticsPopup.h"
#include "shell/Theme.h"

namespace VOK {

void ShellControllers::Register(eng::ControllerRegistry& registry) {
  // Each string is matched against scene data, not against the class, so renaming a class must
  // leave its string as it is unless the scene documents change too.
  registry.add<MainMenu>("MainMenu");
  registry.add<PrefabInstance>("PrefabInstance");
  registry.add<PopupAnimator>("PopupAnimator");
  registry.add<BackgroundFit>("BackgroundFit");
  registry.add<Exit>("Exit");
  registry.add<Setting>("Setting");
  registry.add<Theme>("Theme");
  registry.add<Rating>("Rating");
  registry.add<LeaderBoardPopup>("LeaderBoardPopup");
  registry.add<StatisticsPopup>("StatisticsPopup");
  registry.add<DealNumberPopup>("DealNumberPopup");
  registry.add<ReplayBar>("ReplayBar");
}

}  // namespace VOK
