#include "solitaire_play/SOLScreenRegistry.h"

#include "engine/scene/ControllerRegistry.h"
#include "solitaire_play/SOLAutoDone.h"
#include "solitaire_play/SOLAutoPlay.h"
#include "solitaire_play/SOLDealCard.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLDragDropCard.h"
#include "solitaire_play/SOLFlipCard.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLHint.h"
#include "solitaire_play/SOLOutOfMove.h"

namespace VOK::SOLITAIRE {

void SOLScreenRegistry::Register(eng::ControllerRegistry& registry) {
  registry.add<SOLGamePlayManager>("SOLGamePlayManager");
  registry.add<SOLDealCard>("SOLDealCard");
  registry.add<SOLDeckUIManager>("SOLDeckUIManager");
  registry.add<SOLFlipCard>("SOLFlipCard");
  registry.add<SOLDragDropCard>("SOLDragDropCard");
  registry.add<SOLHint>("SOLHint");
  registry.add<SOLAutoDone>("SOLAutoDone");
  registry.add<SOLAutoPlay>("SOLAutoPlay");
  registry.add<SOLOutOfMove>("SOLOutOfMove");
}

}  // namespace VOK::SOLITAIRE
