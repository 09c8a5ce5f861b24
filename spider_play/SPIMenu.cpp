/*
 * Ties each side menu entry to the action it runs. The lambdas look up their popup or controller
 * when the entry is pressed, not when it is bound, so these may be created later than the menu. An
 * entry whose target is not found does nothing.
 */
#include "spider_play/SPIMenu.h"

#include "engine/Engine.h"
#include "play/PlaySound.h"
#include "play/ScreenLookup.h"
#include "shell/DealNumberPopup.h"
#include "shell/StatisticsPopup.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDealChoice.h"
#include "spider_play/SPIExit.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "spider_play/SPIRuleSet.h"
#include "spider_play/SPISetting.h"
#include "spider_play/SPITheme.h"

namespace VOK::SPIDER {

void SPIMenu::BindEntries() {
  _BindEntry("settings", "SideMenu/Settings", [this] {
    if (auto* setting = engine().findComponent<SPISetting>()) setting->Show(true);
  });
  _BindEntry("theme", "SideMenu/Theme", [this] {
    if (auto* theme = engine().findComponent<SPITheme>()) theme->Show(true);
  });
  _BindEntry("rules", "SideMenu/Rules", [this] {
    auto* ui = PLAY::FindScreenController<SPIGamePlayManagerUI>(engine(), "SPIMenu", "Spider play controller");
    // The hook may be unset, and calling an empty one would throw, so it is tested along with the
    // controller. Hint opens the same dialog with another title when no move is left.
    if (ui && ui->Hooks.ShowNewGame) ui->Hooks.ShowNewGame("NEW GAME", false);
  });
  _BindEntry("statistics", "SideMenu/Statistics", [this] {
    if (auto* statistics = engine().findComponent<StatisticsPopup>()) {
      SPIDataManager& data = SPIDataManager::Instance();
      // The store is set before the page is shown, so that the popup has Spider's figures when it
      // opens on the page for the suit count now in play.
      statistics->SetStore(data.Statistics());
      statistics->ShowPage(RuleSetOf(data.TypePlaying()));
    }
  });
  _BindEntry("playDeal", "SideMenu/PlayDeal", [this] {
    if (auto* popup = engine().findComponent<DealNumberPopup>()) popup->Show(true);
  });
  _BindEntry("restart", "SideMenu/Restart", [this] {
    PLAY::PlayEffect(Sound::ButtonClick);
    if (auto* deals = engine().findComponent<SPIDealChoice>()) deals->RestartDeal();
  });
  _BindEntry("solveHere", "SideMenu/SolveHere", [this] {
    auto* ui = PLAY::FindScreenController<SPIGamePlayManagerUI>(engine(), "SPIMenu", "Spider play controller");
    if (ui && ui->Hooks.SolveFromHere) ui->Hooks.SolveFromHere();
  });
  _BindEntry("home", "SideMenu/Home", [this] {
    if (auto* exit = engine().findComponent<SPIExit>()) exit->Show(true);
  });
}

}  // namespace VOK::SPIDER
