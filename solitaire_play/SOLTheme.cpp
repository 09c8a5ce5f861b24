/*
 * Fits the shared card-back popup to Klondike by naming its controller for the base class and by
 * reading and writing the chosen back through SOLDataManager.
 */
#include "solitaire_play/SOLTheme.h"

#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLGamePlayManager.h"

namespace VOK::SOLITAIRE {

SOLTheme::SOLTheme() : SOLTheme(nlohmann::json::object()) {}

SOLTheme::SOLTheme(const nlohmann::json& params) : GameThemePopup(params, "SOLTheme", "Klondike play controller") {}

int SOLTheme::StoredCardBack() const { return SOLDataManager::Instance().GetCardBack(); }

void SOLTheme::StoreCardBack(int index) { SOLDataManager::Instance().SetCardBack(index); }

}  // namespace VOK::SOLITAIRE
