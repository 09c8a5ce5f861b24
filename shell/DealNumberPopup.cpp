/*
 * Collects up to six digits from the pad and the keyboard, both through Type, Delete and Submit,
 * so they share the same limits. Submit parses the digits and passes the number to the handler,
 * whose answer decides whether a message is shown.
 */
#include "shell/DealNumberPopup.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "shell/DealNumber.h"

namespace VOK {

void DealNumberPopup::awake() {
  PopupBase::awake();
  _panel = FindPanel();
  _digitsText = Part("Window/Panel/Display/Digits");
  _message = Part("Window/Panel/Message");
  // Each handler captures its own copy of the digit, since the loop variable has moved on by the
  // time a button is tapped.
  for (char digit = '0'; digit <= '9'; ++digit)
    Bind(std::string("Window/Panel/Pad/Digit") + digit, [this, digit] {
      Click();
      Type(digit);
    });
  Bind("Window/Panel/Pad/Delete", [this] {
    Click();
    Delete();
  });
  Bind("Window/Panel/Pad/Ok", [this] {
    Click();
    Submit();
  });
}

void DealNumberPopup::start() { HidePanel(_panel); }

void DealNumberPopup::Show(bool value) {
  if (value) {
    _digits.clear();
    SetMessage(kPrompt);
    Refresh();
    // Asking an open popup to show clears its digits and restores the prompt, but does not open it
    // a second time.
    if (!IsHidden()) return;
  }
  ShowPanel(_panel, value);
}

// The keyboard counts only while the popup is open.
void DealNumberPopup::update() {
  if (IsHidden()) return;
  const eng::Input& input = engine().input();
  for (char c : input.typedText())
    if (c >= '0' && c <= '9') Type(c);
  if (input.keyPressed(eng::Input::Key::Backspace)) Delete();
  if (input.keyPressed(eng::Input::Key::Enter)) Submit();
}

void DealNumberPopup::Type(char digit) {
  // A seventh digit is ignored, not shifted in.
  if (digit < '0' || digit > '9' || _digits.size() >= static_cast<std::size_t>(DealNumber::kDigits)) return;
  _digits += digit;
  SetMessage(kPrompt);
  Refresh();
}

void DealNumberPopup::Delete() {
  if (!_digits.empty()) _digits.pop_back();
  Refresh();
}

void DealNumberPopup::Submit() {
  // Type admits only digits and at most six, so parsing fails here only when too few were typed.
  const std::optional<std::int32_t> number = DealNumber::Parse(_digits);
  if (!number) {
    SetMessage("A deal number has six digits.");
    return;
  }
  // The refusal text is filled in beforehand: a handler that returns false may replace it or leave
  // it, and it also serves when no handler is set.
  std::string message = "There is no deal " + _digits + ".";
  if (_onDeal && _onDeal(*number, message)) return;
  SetMessage(message);
}

void DealNumberPopup::Refresh() {
  std::string shown = _digits;
  // Pads the typed digits with underscores to the full width: "34" is shown as "34____".
  shown.resize(static_cast<std::size_t>(DealNumber::kDigits), '_');
  if (_digitsText && _digitsText->text()) _digitsText->text()->setValue(shown);
}

void DealNumberPopup::SetMessage(const std::string& message) {
  if (_message && _message->text()) _message->text()->setValue(message);
}

std::string DealNumberPopup::Message() const {
  return _message && _message->text() ? _message->text()->value() : std::string();
}

}  // namespace VOK
