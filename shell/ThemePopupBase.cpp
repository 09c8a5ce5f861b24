/*
 * Builds the card-back choice from a list of button paths: awake finds and binds the buttons,
 * start hides the panel and marks the stored choice, and a click stores the new choice and moves
 * the mark. Subclasses change where the choice is kept by overriding StoredCardBack and
 * StoreCardBack.
 */
#include "shell/ThemePopupBase.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/ButtonMark.h"
#include "shell/DataGameManager.h"

namespace VOK {

ThemePopupBase::ThemePopupBase(const nlohmann::json& params)
    : PopupBase(params),
      _cardBackPaths(params.value("cardBacks", std::vector<std::string>{})) {}

void ThemePopupBase::awake() {
  PopupBase::awake();
  _popup = FindPanel();
  for (std::size_t i = 0; i < _cardBackPaths.size(); ++i) {
    // One entry is pushed per path, so a button's position equals the index its click handler
    // captures.
    _cardBackButon.push_back(Part(_cardBackPaths[i]));
    Bind(_cardBackPaths[i], [this, i] { CardBack(static_cast<int>(i)); });
  }
}

void ThemePopupBase::start() {
  HidePanel(_popup);
  ButtonMark::MarkOnly(_cardBackButon, StoredCardBack());
}

int ThemePopupBase::StoredCardBack() const { return DataGameManager::Instance().GetCardBack(); }

void ThemePopupBase::StoreCardBack(int index) { DataGameManager::Instance().SetCardBack(index); }

void ThemePopupBase::Show(bool value) { ShowPanel(_popup, value); }

void ThemePopupBase::CardBack(int index) {
  if (index < 0 || index >= static_cast<int>(_cardBackButon.size())) {
    eng::log("Theme: no card back " + std::to_string(index));
    return;
  }
  Click();
  StoreCardBack(index);
  ButtonMark::MarkOnly(_cardBackButon, index);
}

}  // namespace VOK
