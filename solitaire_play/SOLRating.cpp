/*
 * Opens the rating request through a hook on the play controller, decides from the saved win count
 * and rating flag whether it is due, and writes showings and the rating back to the same saved
 * data.
 */
#include "solitaire_play/SOLRating.h"

#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLScreenLookup.h"

namespace VOK::SOLITAIRE {

void SOLRating::awake() {
  RatingPopupBase::awake();
  if (SOLGamePlayManager* manager = FindPlayManager(engine(), "SOLRating"))
    manager->Hooks.ShowRating = [this] { Show(true); };
}

bool SOLRating::IsDue() {
  SOLDataManager& data = SOLDataManager::Instance();
  const int wins = data.GetWinCount();
  return wins >= 30 && wins <= 40 && wins % 5 == 0 && !data.GetRating();
}

void SOLRating::OnShown() { SOLDataManager::Instance().IncreaseRatePopupShow(); }

// Rating the game ends the requests for good.
void SOLRating::ButtonClick(int index) {
  // Other buttons leave this flag alone, so the popup can come due again at a later win count.
  if (index == 0) SOLDataManager::Instance().SetRating(true);
  RatingPopupBase::ButtonClick(index);
}

}  // namespace VOK::SOLITAIRE
