#pragma once
#include <string>
#include <vector>

#include "shell/PopupBase.h"
#include "shell/RuleSet.h"

namespace VOK {

class StatisticsStore;

// The statistics screen: one page per rule set, turned with the arrows, each with its "RESET"
// behind a confirmation. Params: "openers", scene paths of buttons that open it (the menu's
// button); "page", the rule set shown first (0..4, default 0).
class StatisticsPopup : public PopupBase {
 public:
  StatisticsPopup() : StatisticsPopup(nlohmann::json::object()) {}
  explicit StatisticsPopup(const nlohmann::json& params);

  using PopupBase::Show;
  void Show(bool value) override;
  // Opens on the page of a rule set.
  void ShowPage(RuleSet rules);
  // Pages run round: after the last comes the first.
  void TurnPage(int by);
  void AskReset();
  void ConfirmReset(bool reset);

  // The store the pages read; the app's store until a game hands its own.
  void SetStore(StatisticsStore& store) { _store = &store; }
  RuleSet Page() const { return _page; }
  bool IsAskingReset() const;
  // The value shown in a row ("Played", "Won", "WinRate", "Streak", "BestStreak", "BestTime",
  // "FewestMoves", "BestScore", "AverageTime").
  std::string ValueOf(const std::string& row) const;

  static std::string TimeText(std::int64_t seconds);

 protected:
  void awake() override;
  void start() override;

 private:
  void Refresh();
  void SetText(eng::SceneObject* object, const std::string& value) const;
  StatisticsStore& Store() const;

  std::vector<std::string> _openers;
  RuleSet _page = RuleSet::KlondikeDrawOne;
  StatisticsStore* _store = nullptr;
  eng::SceneObject* _panel = nullptr;
  eng::SceneObject* _pageText = nullptr;
  eng::SceneObject* _confirm = nullptr;
  eng::SceneObject* _confirmDetail = nullptr;
};

}  // namespace VOK
