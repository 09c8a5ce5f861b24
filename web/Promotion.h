#pragma once
#include <string>

#include "shell/PopupBase.h"

namespace VOK::CORE {

// The promotion popup: a promoted game's picture, its description and a button that opens the
// game's store address. Params, paths below the popup's object: "icon" (default
// "Window/Panel/Icon"), "description" (default "Window/Panel/Description"), "download" (default
// "Window/Panel/Download"); and those of PopupBase.
class Promotion : public PopupBase {
 public:
  static constexpr std::size_t kMaxDescriptionLength = 90;
  static constexpr float kMinDescriptionSize = 18.0f;

  Promotion() : Promotion(nlohmann::json::object()) {}
  explicit Promotion(const nlohmann::json& params);

  using PopupBase::Show;
  // Opening plays no click (the button that opens it has clicked already); closing does.
  void Show(bool value) override;
  void UpdateInfoPromotion(const std::string& sprite, const std::string& description,
                           const std::string& linkDownload);
  void PressButtonDownLoad();

  const std::string& LinkDown() const { return _linkDown; }

 protected:
  void awake() override;
  void start() override;

 private:
  void ShowDescription(const std::string& description);

  eng::SceneObject* _promotionPopup = nullptr;
  eng::SceneObject* _iconGameImage = nullptr;
  eng::SceneObject* _descriptionText = nullptr;
  std::string _linkDown;
  std::string _iconPath;
  std::string _descriptionPath;
  std::string _downloadPath;
  float _descriptionSize = 0.0f;
};

}  // namespace VOK::CORE
