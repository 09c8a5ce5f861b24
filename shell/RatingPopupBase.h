#pragma once
#include <string>

#include "shell/PopupBase.h"

namespace VOK {

// Asks for a rating. Params: "rate" (ButtonClick(0), default "Window/Panel/Rate") and "later"
// (ButtonClick(1), default "Window/Panel/Later").
class RatingPopupBase : public PopupBase {
 public:
  RatingPopupBase() : RatingPopupBase(nlohmann::json::object()) {}
  explicit RatingPopupBase(const nlohmann::json& params);

  using PopupBase::Show;
  void Show(bool value) override;
  // Closes the popup; index 0 also opens the store's rating page of this application.
  virtual void ButtonClick(int index);

 protected:
  void awake() override;
  void start() override;

  eng::SceneObject* _Popup = nullptr;

 private:
  std::string _ratePath, _laterPath;
};

}  // namespace VOK
