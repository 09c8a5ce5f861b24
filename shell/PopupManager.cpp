/*
 * Tracks the open popups and turns the back key into either the exit popup or a close of
 * everything open. PopupBase adds an entry when it shows and calls ClosePopup when it hides, so
 * CloseAllPopupShowing shrinks the list indirectly, through the popups' own Show(false).
 */
#include "shell/PopupManager.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "shell/DataGameManager.h"
#include "shell/PopupBase.h"
#include "shell/SoundController.h"

namespace VOK {

void PopupManager::AddPopupShow(PopupBase* popup) {
  if (!popup) return;
  _popupShowing.push_back(Entry{popup, popup->object().ref()});
}

void PopupManager::ClosePopup() {
  DropLeftPopups();
  if (_popupShowing.empty()) {
    eng::log("Lỗi rồi không có popup đang mở");
    return;
  }
  _popupShowing.erase(_popupShowing.begin());
}

bool PopupManager::ContainPopupShowing() { return CountPopupShowing() > 0; }

std::size_t PopupManager::CountPopupShowing() {
  DropLeftPopups();
  return _popupShowing.size();
}

void PopupManager::CloseAllPopupShowing() {
  DropLeftPopups();
  // A copy is walked because each Show(false) can erase from _popupShowing through ClosePopup,
  // which would invalidate the loop's iterators.
  const std::vector<Entry> showing = _popupShowing;
  for (const Entry& entry : showing) {
    if (entry.object && !entry.popup->destroyed()) entry.popup->Show(false);
  }
}

void PopupManager::BackButton(PopupBase* exitPopup) {
  if (!ContainPopupShowing()) {
    if (exitPopup) exitPopup->Show(true);
    return;
  }
  // The click has to come before the mute, or it would be silenced too.
  SoundController::Play(Sound::ButtonClick);
  DataGameManager& data = DataGameManager::Instance();
  const bool sound = data.GetSound();
  data.SetSound(false);
  CloseAllPopupShowing();
  data.SetSound(sound);
}

void PopupManager::ClearAllPopupShowing() { _popupShowing.clear(); }

void PopupManager::DropLeftPopups() {
  // The object reference is tested first, so the raw popup pointer is not followed once its object
  // is gone.
  std::erase_if(_popupShowing, [](const Entry& e) { return !e.object || e.popup->destroyed(); });
}

}  // namespace VOK
