/*
 * Ties the side menu's entries to the popups and controllers of the Klondike screen. Each entry
 * has a key, a default path to its button and an action. The actions look up their target when
 * pressed, not when bound, so the order in which the screen's components are built does not matter
 * here; if the target is missing, nothing opens.
 */
#include "solitaire_play/SOLMenu.h"

#include "engine/Engine.h"
#include "shell/DealNumberPopup.h"
#include "shell/StatisticsPopup.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDealChoice.h"
#include "solitaire_play/SOLExit.h"
#include "solitaire_play/SOLOutOfMove.h"
#include "solitaire_play/SOLRuleSet.h"
#include "solitaire_play/SOLScreenLookup.h"
#include "solitaire_play/SOLSetting.h"
#include "solitaire_play/SOLSound.h"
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
    // Goes through the play manager's message hook, where this title brings up the board with the
    // draw-one and draw-three buttons.
    SOLGamePlayManager* manager = FindPlayManager(engine(), "SOLMenu");
    if (manager && manager->Hooks.ShowMessage) manager->Hooks.ShowMessage("NEW GAME");
  });
  _BindEntry("statistics", "SideMenu/Statistics", [this] {
    if (auto* statistics = engine().findComponent<StatisticsPopup>()) {
      SOLDataManager& data = SOLDataManager::Instance();
      // The store and the page are chosen at each press, so the popup opens on the rules being
      // played now.
      statistics->SetStore(data.Statistics());
      statistics->ShowPage(RuleSetOf(data.RulesPlaying()));
    }
  });
  _BindEntry("playDeal", "SideMenu/PlayDeal", [this] {
    if (auto* popup = engine().findComponent<DealNumberPopup>()) popup->Show(true);
  });
  _BindEntry("restart", "SideMenu/Restart", [this] {
    PlayEffect(Sound::ButtonClick);
    if (auto* deals = engine().findComponent<SOLDealChoice>()) deals->RestartDeal();
  });
  _BindEntry("solution", "SideMenu/Solution", [this] {
    if (auto* message = engine().findComponent<SOLOutOfMove>()) message->DoExampleSolution();
  });
  _BindEntry("solveHere", "SideMenu/SolveHere", [this] {
    SOLGamePlayManager* manager = FindPlayManager(engine(), "SOLMenu");
    if (manager && manager->Hooks.SolveFromHere) manager->Hooks.SolveFromHere();
  });
  _BindEntry("home", "SideMenu/Home", [this] {
    if (auto* exit = engine().findComponent<SOLExit>()) exit->Show(true);
  });
}

}  // namespace VOK::SOLITAIRE
