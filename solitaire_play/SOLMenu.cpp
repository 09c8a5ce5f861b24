#include "solitaire_play/SOLMenu.h"

#include "engine/Engine.h"
#include "solitaire_play/SOLExit.h"
#include "solitaire_play/SOLScreenLookup.h"
#include "solitaire_play/SOLSetting.h"
#include "solitaire_play/SOLTheme.h"

namespace VOK::SOLITAIRE {

void SOLMenu::BindEntries() {
  _BindEntry("settings", "SideMenu/Settings", [this] {
    if (auto* setting = engine().findComponent<SOLSetting>()) setting->Show(true);
  });
  _BindEntry("theme", "SideMenu/Theme", [this] {
    if (auto* theme = engine().findComponent<SOLTheme>()) theme->Show(true);
  });
  _BindEntry("rules", "SideMenu/Rules", [this] {
    SOLGamePlayManager* manager = FindPlayManager(engine(), "SOLMenu");
    if (manager && manager->Hooks.ShowMessage) manager->Hooks.ShowMessage("NEW GAME");
  });
  _BindEntry("home", "SideMenu/Home", [this] {
    if (auto* exit = engine().findComponent<SOLExit>()) exit->Show(true);
  });
}

}  // namespace VOK::SOLITAIRE
