#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "shell/PopupBase.h"

namespace VOK {

// "Play deal…": the player types a deal number on the popup's digit pad, or on the keyboard
// (digits, Backspace, Enter) while it is open, and plays it. The game says whether the number
// names one of its deals; a number that does not gets a plain message and changes nothing.
class DealNumberPopup : public PopupBase {
 public:
  // Deals the deal of a number and returns true, or returns false with the message to show.
  using DealHandler = std::function<bool(std::int32_t number, std::string& message)>;

  static constexpr const char* kPrompt = "Type the six digits of a deal.";

  DealNumberPopup() : DealNumberPopup(nlohmann::json::object()) {}
  explicit DealNumberPopup(const nlohmann::json& params) : PopupBase(params) {}

  using PopupBase::Show;
  void Show(bool value) override;
  void Type(char digit);
  void Delete();
  void Submit();

  void SetDealHandler(DealHandler handler) { _onDeal = std::move(handler); }
  const std::string& Digits() const { return _digits; }
  std::string Message() const;

 protected:
  void awake() override;
  void start() override;
  void update() override;

 private:
  void Refresh();
  void SetMessage(const std::string& message);

  DealHandler _onDeal;
  std::string _digits;
  eng::SceneObject* _panel = nullptr;
  eng::SceneObject* _digitsText = nullptr;
  eng::SceneObject* _message = nullptr;
};

}  // namespace VOK
