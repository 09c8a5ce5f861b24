/*
 * Shows the stored statistics one rule set at a time and resets them after a question. The current
 * page is the shared state: turning, opening and resetting act on it and then call Refresh, which
 * reads the store anew and rewrites the rows. The confirmation is hidden whenever the popup is
 * shown or closed or the page turns, so its question always concerns the page on screen. Buttons
 * are bound in awake, and start hides the panel.
 */
#include "shell/StatisticsPopup.h"

#include <functional>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/StatisticsStore.h"

namespace VOK {
namespace {

constexpr const char* kRows = "Window/Panel/Rows/";

// A dash stands for a missing value, which keeps "no win yet" apart from a real 0. The 32-bit
// optionals convert to the 64-bit parameter and stay empty when they are empty.
std::string Or(const std::optional<std::int64_t>& value, const std::function<std::string(std::int64_t)>& format) {
  return value ? format(*value) : std::string("-");
}

std::string Count(std::int64_t value) { return std::to_string(value); }

}  // namespace

StatisticsPopup::StatisticsPopup(const nlohmann::json& params)
    : PopupBase(params), _openers(params.value("openers", std::vector<std::string>{})) {
  const int page = params.value("page", 0);
  // A number outside 0 to 4 is ignored and the default page stays.
  if (page >= 0 && page < kRuleSetCount) _page = static_cast<RuleSet>(page);
}

void StatisticsPopup::awake() {
  PopupBase::awake();
  _panel = FindPanel();
  _pageText = Part("Window/Panel/Page");
  _confirm = Part("Window/Panel/Confirm");
  _confirmDetail = Part("Window/Panel/Confirm/Detail");
  Bind("Window/Panel/Previous", [this] { TurnPage(-1); });
  Bind("Window/Panel/Next", [this] { TurnPage(1); });
  Bind("Window/Panel/Reset", [this] { AskReset(); });
  Bind("Window/Panel/Confirm/Yes", [this] { ConfirmReset(true); });
  Bind("Window/Panel/Confirm/No", [this] { ConfirmReset(false); });
  for (const std::string& path : _openers) {
    eng::SceneObject* opener = engine().find(path);
    if (opener && opener->button()) opener->button()->onClick.add([this] { Show(true); });
    else eng::log("StatisticsPopup: no button at " + path);
  }
}

void StatisticsPopup::start() { HidePanel(_panel); }

// Looked up on each use, so a store handed over by SetStore counts from the next read or reset.
StatisticsStore& StatisticsPopup::Store() const { return _store ? *_store : StatisticsStore::Instance(); }

void StatisticsPopup::Show(bool value) {
  if (_confirm) _confirm->setActive(false);
  // The rows are filled before the panel appears, so it does not open with old values.
  if (value) Refresh();
  if (value && !IsHidden()) return;  // already open: only the page changes
  ShowPanel(_panel, value);
}

void StatisticsPopup::ShowPage(RuleSet rules) {
  // The page is set first because Show fills the rows from it.
  _page = rules;
  Show(true);
}

void StatisticsPopup::TurnPage(int by) {
  Click();
  // In C++ the remainder of a negative number is negative, hence the added count: from page 0 by
  // -1, -1 % 5 + 5 = 4, the last page. From page 4 by 1, 5 % 5 = 0 and the result is 0.
  const int next = ((static_cast<int>(_page) + by) % kRuleSetCount + kRuleSetCount) % kRuleSetCount;
  _page = static_cast<RuleSet>(next);
  if (_confirm) _confirm->setActive(false);
  Refresh();
}

void StatisticsPopup::AskReset() {
  Click();
  // The question names the rule set whose statistics would go, for example "SPIDER 1 SUIT?".
  SetText(_confirmDetail, RuleSetTitle(_page) + "?");
  if (_confirm) _confirm->setActive(true);
}

bool StatisticsPopup::IsAskingReset() const { return _confirm && _confirm->activeSelf(); }

void StatisticsPopup::ConfirmReset(bool reset) {
  Click();
  // The store is reset only while the question is showing, so a direct call with true but no
  // question before it deletes nothing.
  if (reset && IsAskingReset()) Store().Reset(_page);
  if (_confirm) _confirm->setActive(false);
  Refresh();
}

// Minutes are not carried into hours: 3725 seconds give 62 and 5, shown as "62:05".
std::string StatisticsPopup::TimeText(std::int64_t seconds) {
  const std::int64_t minutes = seconds / 60, rest = seconds % 60;
  return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void StatisticsPopup::Refresh() {
  SetText(_pageText, RuleSetTitle(_page));
  const RuleStatistics s = Store().Get(_page);
  // The first of each pair is the name of the row's scene object, so it must match the scene and
  // the names given to ValueOf.
  const std::pair<const char*, std::string> rows[] = {
      {"Played", Count(s.Played())},
      {"Won", Count(s.Won())},
      {"WinRate", std::to_string(s.WinPercent()) + "%"},
      {"Streak", Count(s.CurrentStreak())},
      {"BestStreak", Count(s.BestStreak())},
      {"BestTime", Or(s.BestSeconds(), TimeText)},
      {"FewestMoves", Or(s.FewestMoves(), Count)},
      {"BestScore", Or(s.BestScore(), Count)},
      {"AverageTime", Or(s.AverageWinSeconds(), TimeText)},
  };
  for (const auto& [row, value] : rows) SetText(object().find(std::string(kRows) + row + "/Value"), value);
}

// Reads the text back from the scene, not from the store; an unknown row gives an empty string.
std::string StatisticsPopup::ValueOf(const std::string& row) const {
  const eng::SceneObject* value = object().find(std::string(kRows) + row + "/Value");
  return value && value->text() ? value->text()->value() : std::string();
}

void StatisticsPopup::SetText(eng::SceneObject* object, const std::string& value) const {
  // A scene object that is missing or has no text is passed over, so a layout may leave out rows.
  if (object && object->text()) object->text()->setValue(value);
}

}  // namespace VOK
