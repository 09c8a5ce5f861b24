#pragma once
#include <string>
#include <vector>

#include "shell/PopupBase.h"

namespace VOK {

// The card-back choice. Param "cardBacks": the buttons, one per card back, index = card-back index.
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
  // Where the choice is kept: the menu's card back here; a game keeps its own.
  virtual int StoredCardBack() const;
  virtual void StoreCardBack(int index);

  std::vector<eng::SceneObject*> _cardBackButon;
  eng::SceneObject* _popup = nullptr;

 private:
  std::vector<std::string> _cardBackPaths;
};

}  // namespace VOK
