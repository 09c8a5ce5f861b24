/*
 * Finds its parts and binds the button in awake(), hides the panel in start(), and is then filled
 * through UpdateInfoPromotion(). The link stored there is the one the download button opens, so
 * the last update decides where a press leads.
 */
#include "web/Promotion.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "web/PromoteLink.h"

namespace VOK::CORE {
namespace {

// Rough width of one character of the menu font, in font sizes; text is drawn on one line.
constexpr float kCharacterWidth = 0.52f;

}  // namespace

Promotion::Promotion(const nlohmann::json& params)
    : PopupBase(params),
      _iconPath(params.value("icon", std::string("Window/Panel/Icon"))),
      _descriptionPath(params.value("description", std::string("Window/Panel/Description"))),
      _downloadPath(params.value("download", std::string("Window/Panel/Download"))) {}

void Promotion::awake() {
  PopupBase::awake();
  _promotionPopup = FindPanel();
  _iconGameImage = Part(_iconPath);
  _descriptionText = Part(_descriptionPath);
  if (_descriptionText && !_descriptionText->text()) _descriptionText->addText();
  // The scene's font size is kept as the upper bound, because ShowDescription() overwrites the
  // label's own size.
  if (_descriptionText) _descriptionSize = _descriptionText->text()->fontSize();
  Bind(_downloadPath, [this] { PressButtonDownLoad(); });
}

void Promotion::start() { HidePanel(_promotionPopup); }

void Promotion::Show(bool value) {
  if (value) {
    if (_promotionPopup) _promotionPopup->setLocalScale(1.0f);
  } else {
    Click();
  }
  PopupBase::Show(value);
}

void Promotion::UpdateInfoPromotion(const std::string& sprite, const std::string& description,
                                    const std::string& linkDownload) {
  if (_iconGameImage) _iconGameImage->setSprite(sprite);
  ShowDescription(description);
  _linkDown = linkDownload;
}

// One line in the label's width: long texts are cut, then the font shrinks to fit.
void Promotion::ShowDescription(const std::string& description) {
  if (!_descriptionText) return;
  std::string shown = description;
  if (shown.size() > kMaxDescriptionLength) {
    // The limit counts bytes. If a two-byte letter takes bytes 89 and 90, shown[90] is a
    // continuation byte, so the cut moves back to 89 and the whole letter goes.
    std::size_t cut = kMaxDescriptionLength;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 letter
    shown = shown.substr(0, cut) + "...";
  }
  // A label 520 wide with 40 bytes of text gives 520 / (0.52 * 40) = 25. The lower bound of 1
  // keeps an empty text from dividing by zero.
  const float fitting = _descriptionText->size().x / (kCharacterWidth * std::max<std::size_t>(shown.size(), 1));
  _descriptionText->text()->setFontSize(std::min(_descriptionSize, std::max(fitting, kMinDescriptionSize)));
  _descriptionText->text()->setValue(shown);
}

void Promotion::PressButtonDownLoad() {
  Click();
  PromoteLink::Open(engine().device(), _linkDown, "Promotion");
}

}  // namespace VOK::CORE
