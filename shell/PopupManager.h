#pragma once
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneService.h"

namespace VOK {

class PopupBase;

// The list of open popups, in the order they were shown, which the back key uses: it closes the
// open popups, or opens the screen's exit popup when none is open. Popups whose scene has been
// left drop out of the list by themselves.
class PopupManager : public eng::SceneService<PopupManager> {
 public:
  static constexpr const char* kObjectName = "PopupManager";

  void AddPopupShow(PopupBase* popup);
  // Removes the oldest entry (not necessarily the popup that is closing).
  void ClosePopup();
  bool ContainPopupShowing();
  // Hides every popup of the list as it is now, oldest first.
  void CloseAllPopupShowing();
  // Empties the list without hiding anything (the popups belong to the scene being left).
  void ClearAllPopupShowing();

  std::size_t CountPopupShowing();

  // The back key of the menu and the play screens: with no popup open, show the screen's exit
  // popup; otherwise one click, then every popup closes with sound muted so they add no click of
  // their own (the sound setting is restored afterwards).
  void BackButton(PopupBase* exitPopup);

 private:
  struct Entry {
    PopupBase* popup;
    eng::ObjectRef object;
  };
  void DropLeftPopups();

  std::vector<Entry> _popupShowing;
};

}  // namespace VOK
