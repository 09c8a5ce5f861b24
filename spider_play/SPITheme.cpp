/*
 * Adapts the shared theme popup to Spider by keeping the card back in SPIDataManager; the base
 * class gets the names it is constructed with and does the rest.
 */
#include "spider_play/SPITheme.h"

#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {

SPITheme::SPITheme() : SPITheme(nlohmann::json::object()) {}

SPITheme::SPITheme(const nlohmann::json& params) : GameThemePopup(params, "SPITheme", "Spider play controller") {}

int SPITheme::StoredCardBack() const { return SPIDataManager::Instance().GetCardBack(); }

void SPITheme::StoreCardBack(int index) { SPIDataManager::Instance().SetCardBack(index); }

}  // namespace VOK::SPIDER
