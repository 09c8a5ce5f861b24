#pragma once
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "shell/PopupBase.h"

namespace VOK {
class PopupAnimator;
}

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// The Klondike screen's message dialog with two boards. The message board shows "NEW GAME" (draw
// one or draw three for a new deal) or "YOU WIN" with the final score; the solution board opens
// when no move is left ("NO MORE MOVE") and offers new games and the replay of the deal's stored
// solution. The clock stands still while a board is up.
// Params (paths below the popup's object, besides PopupBase's "animator", "panel", "close"):
// "boardSolution" (default "SolutionWindow"), "title", "score", "highScore1Draw",
// "highScore3Draw", "highScore1DrawSolution", "highScore3DrawSolution" (texts), "draw1", "draw3",
// "solutionDraw1", "solutionDraw3", "solution", "solveHere", "closeSolution" (buttons).
class SOLOutOfMove : public PopupBase {
 public:
  SOLOutOfMove() : SOLOutOfMove(nlohmann::json::object()) {}
  explicit SOLOutOfMove(const nlohmann::json& params);

  using PopupBase::Show;
  // The popup's standard show and hide (the popup list closes it through this).
  void Show(bool isShow) override;
  void Show(bool isShow, const std::string& strNotify, bool Win = false);
  void ShowSolution(bool isShow);
  void ShowWin(bool isShow, const std::string& strNotify, int score);
  // 0: draw one, 1: draw three; a new deal of that rule on a fresh screen.
  void ChooseRules(int indexRules);
  // Replays the stored solution of the deal in play from its start, on a fresh screen.
  void DoExampleSolution();
  // Plays the known winning line from the position on the board (offered only when there is one).
  void SolveFromHere();
  bool OffersSolveFromHere() const;

  bool IsBoardShown() const { return _boardShown; }
  bool IsSolutionShown() const { return _solutionShown; }
  std::string GetTitle() const;
  std::string GetScoreText() const;

 protected:
  void awake() override;

 private:
  std::string _Path(const char* key, const char* fallback) const;
  eng::SceneObject* _Find(const char* key, const char* fallback) const;
  void _BindButtons();
  void _ShowBoard(const std::string& title, bool withScore);
  bool _DealtBoard() const;
  void _DealLastRule();
  void _Hide();
  void _SetHighScores(eng::SceneObject* oneDraw, eng::SceneObject* threeDraw);
  static void _SetText(eng::SceneObject* text, const std::string& value);
  void _ReloadScreen();
  void _PlaceSolutionButtons();

  nlohmann::json _params;
  eng::SceneObject* _Board = nullptr;
  eng::SceneObject* _boardSolution = nullptr;
  eng::SceneObject* _solution = nullptr;
  eng::SceneObject* _solveHere = nullptr;
  PopupAnimator* _solutionAnimator = nullptr;
  eng::SceneObject* _TextInTop = nullptr;
  eng::SceneObject* _scoreText = nullptr;
  eng::SceneObject* _message = nullptr;
  static constexpr float kMessageBelowScore = 70.0f;
  eng::SceneObject* _highScore1Draw = nullptr;
  eng::SceneObject* _highScore3Draw = nullptr;
  eng::SceneObject* _highScore1DrawSolution = nullptr;
  eng::SceneObject* _highScore3DrawSolution = nullptr;
  bool _cannotClose = false;
  bool _boardShown = false;
  bool _solutionShown = false;
  const std::set<std::string> _isNoMoreMove{"NO MORE MOVE"};
  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
};

}  // namespace VOK::SOLITAIRE
