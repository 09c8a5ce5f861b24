#include "solitaire_play/SOLScreenRegistry.h"

#include "engine/scene/ControllerRegistry.h"
#include "solitaire_play/SOLDealCard.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLDragDropCard.h"
#include "solitaire_play/SOLFlipCard.h"
#include "solitaire_play/SOLGamePlayManager.h"

namespace VOK::SOLITAIRE {

void SOLScreenRegistry::Register(eng::ControllerRegistry& registry) {
  registry.add<SOLGamePlayManager>("SOLGamePlayManager");
  registry.add<SOLDealCard>("SOLDealCard");
  registry.add<SOLDeckUIManager>("SOLDeckUIManager");
  registry.add<SOLFlipCard>("SOLFlipCard");
  registry.add<SOLDragDropCard>("SOLDragDropCard");
}

}  // namespace VOK::SOLITAIRE
