/*
 * Binds type names to controller classes, so that a scene template can ask for a controller by
 * string. Registration has to happen before a scene that uses these names is built.
 */
#include "spider_play/SPIScreenRegistry.h"

#include "engine/scene/ControllerRegistry.h"
#include "play/RewindOffer.h"
#include "spider_play/SPIAutoPlay.h"
#include "spider_play/SPIDealCard.h"
#include "spider_play/SPIDealChoice.h"
#include "spider_play/SPIDeckManagerUI.h"
#include "spider_play/SPIDragDrop.h"
#include "spider_play/SPIExit.h"
#include "spider_play/SPIGamePlayManagerUI.h"
#include "spider_play/SPINewGame.h"
#include "spider_play/SPIMenu.h"
#include "spider_play/SPIPaneBot.h"
#include "spider_play/SPIRating.h"
#include "spider_play/SPISetting.h"
#include "spider_play/SPITheme.h"
#include "spider_play/SPIWinEffect.h"
#include "spider_play/SPIWinnability.h"

namespace VOK::SPIDER {

// Each string is a key of its own, not derived from the class: renaming a class is harmless while
// its string stays, but changing a string breaks the templates that use it.
void SPIScreenRegistry::Register(eng::ControllerRegistry& registry) {
  registry.add<SPIGamePlayManagerUI>("SPIGamePlayManagerUI");
  registry.add<SPIDeckManagerUI>("SPIDeckManagerUI");
  registry.add<SPIDealCard>("SPIDealCard");
  registry.add<SPIDragDrop>("SPIDragDrop");
  registry.add<SPIAutoPlay>("SPIAutoPlay");
  registry.add<SPINewGame>("SPINewGame");
  registry.add<SPIPaneBot>("SPIPaneBot");
  registry.add<SPIWinEffect>("SPIWinEffect");
  registry.add<SPIExit>("SPIExit");
  registry.add<SPISetting>("SPISetting");
  registry.add<SPITheme>("SPITheme");
  registry.add<SPIRating>("SPIRating");
  registry.add<SPIMenu>("SPIMenu");
  registry.add<SPIDealChoice>("SPIDealChoice");
  registry.add<SPIWinnability>("SPIWinnability");
  // Comes from the shared play code, hence the key without the Spider prefix.
  registry.add<PLAY::RewindOffer>("RewindOffer");
}

}  // namespace VOK::SPIDER
