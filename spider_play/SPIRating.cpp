/*
 * Lets the play controller open the rating popup, and keeps the rated flag that IsDue checks.
 */
#include "spider_play/SPIRating.h"

#include "play/ScreenLookup.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {

void SPIRating::awake() {
  RatingPopupBase::awake();
  if (auto* ui = PLAY::FindScreenController<SPIGamePlayManagerUI>(engine(), "SPIRating", "Spider play controller"))
    ui->Hooks.ShowRating = [this] { Show(true); };
}

bool SPIRating::IsDue() {
  SPIDataManager& data = SPIDataManager::Instance();
  const int wins = data.GetWinCount();
  // Of the wins from 30 to 40 only multiples of 5 pass: 35 does, 33 and 45 do not.
  return wins >= 30 && wins <= 40 && wins % 5 == 0 && !data.GetRating();
}

void SPIRating::ButtonClick(int index) {
  // Only button 0 marks the game as rated.
  if (index == 0) SPIDataManager::Instance().SetRating(true);
  RatingPopupBase::ButtonClick(index);
}

}  // namespace VOK::SPIDER
