#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "shell/PopupBase.h"
#include "spider/SPIType.h"

namespace VOK::SPIDER {

class SPIGamePlayManagerUI;

// The Spider dialog: a new game of one, two or four suits ("NEW GAME"), "NO MORE MOVE" with the
// stored solution's button for library deals (and "Solve from here" beside it while a winning
// line of the board is known), and "YOU WIN" with the final score. Choosing a suit count or the
// solution reloads the screen.
// Params (paths below the popup's object, besides PopupBase's): "title", "score", "solution",
// "solveHere", "suit1", "suit2", "suit4".
class SPINewGame : public PopupBase {
 public:
  SPINewGame() : SPINewGame(nlohmann::json::object()) {}
  explicit SPINewGame(const nlohmann::json& params);

  using PopupBase::Show;
  void Show(bool isShow) override;
  void Show(bool isShow, const std::string& strNotify, bool Win = false);
  void ShowSolution(bool isShow, const std::string& strNotify = "");
  void ShowWin(bool isShow, const std::string& strNotify, int score);
  // 0 one suit, 1 two suits, 2 four suits: a new deal of that suit count on a fresh screen.
  void ChooseRules(int indexRules);
  // A new deal of the suit count on a fresh screen.
  void NewGameOf(SPIType type);
  // Replays the stored solution of the one-suit deal from its start, on a fresh screen.
  void SolutionButton();

  bool IsShown() const { return _shown; }
  std::string GetTitle() const;
  std::string GetScoreText() const;
  bool IsSolutionOffered() const;
  bool IsSolveFromHereOffered() const;
  // "Solve from here" on the no-more-move board: the screen plays the known winning line.
  void SolveFromHere();

 protected:
  void awake() override;

 private:
  std::string _Path(const char* key, const char* fallback) const;
  void _Open(const std::string& title);
  void _Close();
  void _ReloadScreen();
  void _PlaceSolutionButtons();

  nlohmann::json _params;
  eng::SceneObject* _TextInTop = nullptr;
  eng::SceneObject* _scoreText = nullptr;
  eng::SceneObject* _solutionButton = nullptr;
  eng::SceneObject* _solveHere = nullptr;
  bool _cannotClose = false;
  bool _shown = false;
  SPIGamePlayManagerUI* _SPIGamePlayManagerUI = nullptr;
};

}  // namespace VOK::SPIDER
