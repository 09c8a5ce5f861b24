#pragma once
#include <string>
#include <vector>

#include "shell/PopupBase.h"

namespace VOK {

// The card-back choice. Params: "panel" (default "Window/Panel"), "cardBacks" (the buttons, one
// per card back, index = card-back index) and "close" (default "Window/Panel/Close").
class ThemePopupBase : public PopupBase {
 public:
  ThemePopupBase() : ThemePopupBase(nlohmann::json::object()) {}
  explicit ThemePopupBase(const nlohmann::json& params);

  using PopupBase::Show;
  void Show(bool value) override;
  // Stores the card back and marks its button; the games' subclasses also re-skin their board.
  virtual void CardBack(int index);

  std::size_t CardBackCount() const { return _cardBackButon.size(); }

 protected:
  void awake() override;
  void start() override;

  std::vector<eng::SceneObject*> _cardBackButon;
  eng::SceneObject* _popup = nullptr;

 private:
  std::string _panelPath, _closePath;
  std::vector<std::string> _cardBackPaths;
};

}  // namespace VOK
