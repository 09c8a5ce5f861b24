/*
 * Ties the controller types of the Klondike screen to the text names by which a board template
 * asks for them. The type and its name are given separately, so a class can be renamed in code
 * while its string stays, but changing a string breaks the templates that use it.
 */
#include "solitaire_play/SOLScreenRegistry.h"

#include "engine/scene/ControllerRegistry.h"
#include "solitaire_play/SOLAutoDone.h"
#include "solitaire_play/SOLWinnability.h"
#include "play/RewindOffer.h"
#include "solitaire_play/SOLAutoPlay.h"
#include "solitaire_play/SOLDealCard.h"
#include "solitaire_play/SOLDealChoice.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLDragDropCard.h"
#include "solitaire_play/SOLExit.h"
#include "solitaire_play/SOLFlipCard.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLHint.h"
#include "solitaire_play/SOLMenu.h"
#include "solitaire_play/SOLOutOfMove.h"
#include "solitaire_play/SOLPaneBot.h"
#include "solitaire_play/SOLRating.h"
#include "solitaire_play/SOLSetting.h"
#include "solitaire_play/SOLTheme.h"
#include "solitaire_play/SOLWinEffect.h"

namespace VOK::SOLITAIRE {

void SOLScreenRegistry::Register(eng::ControllerRegistry& registry) {
  // The panels and popups look this controller up when they hook themselves in, so it has to be in
  // the scene by then; otherwise they log its absence and stay unhooked.
  registry.add<SOLGamePlayManager>("SOLGamePlayManager");
  registry.add<SOLDealCard>("SOLDealCard");
  registry.add<SOLDeckUIManager>("SOLDeckUIManager");
  registry.add<SOLFlipCard>("SOLFlipCard");
  registry.add<SOLDragDropCard>("SOLDragDropCard");
  registry.add<SOLHint>("SOLHint");
  registry.add<SOLAutoDone>("SOLAutoDone");
  registry.add<SOLWinnability>("SOLWinnability");
  registry.add<SOLAutoPlay>("SOLAutoPlay");
  registry.add<SOLOutOfMove>("SOLOutOfMove");
  registry.add<SOLPaneBot>("SOLPaneBot");
  registry.add<SOLMenu>("SOLMenu");
  registry.add<SOLWinEffect>("SOLWinEffect");
  registry.add<SOLExit>("SOLExit");
  registry.add<SOLSetting>("SOLSetting");
  registry.add<SOLTheme>("SOLTheme");
  registry.add<SOLRating>("SOLRating");
  registry.add<SOLDealChoice>("SOLDealChoice");
  // This type comes from the shared play code, and its registered name leaves out the namespace.
  registry.add<PLAY::RewindOffer>("RewindOffer");
}

}  // namespace VOK::SOLITAIRE
