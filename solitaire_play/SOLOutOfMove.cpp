/*
 * Runs two boards: one for new games and wins, with the rule buttons, and one that offers to show
 * a solution. The play manager opens them through the ShowMessage and ShowWin hooks set in
 * awake(). _boardShown and _solutionShown record which board is up, and showing one stops the game
 * clock until _Hide() starts it again. Choosing a rule or the stored solution writes the new
 * game's settings and reloads the play scene.
 */
#include "solitaire_play/SOLOutOfMove.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "shell/FlashPage.h"
#include "shell/PopupAnimator.h"
#include "shell/PopupManager.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLSound.h"
#include "engine/platform/SaveScope.h"

namespace VOK::SOLITAIRE {

// json::value() throws on anything but an object, so other input is replaced by an empty object
// and every path takes its default.
SOLOutOfMove::SOLOutOfMove(const nlohmann::json& params)
    : PopupBase(params), _params(params.is_object() ? params : nlohmann::json::object()) {}

std::string SOLOutOfMove::_Path(const char* key, const char* fallback) const {
  return _params.value(key, std::string(fallback));
}

eng::SceneObject* SOLOutOfMove::_Find(const char* key, const char* fallback) const {
  return Part(_Path(key, fallback));
}

void SOLOutOfMove::awake() {
  PopupBase::awake();
  _Board = _Find("animator", "Window");
  _boardSolution = _Find("boardSolution", "SolutionWindow");
  if (_boardSolution) _solutionAnimator = _boardSolution->getComponent<PopupAnimator>();
  _TextInTop = _Find("title", "Window/Panel/Ribbon/Title");
  _scoreText = _Find("score", "Window/Panel/Score");
  _message = _Find("message", "Window/Panel/Message");
  _highScore1Draw = _Find("highScore1Draw", "Window/Panel/HighScore1");
  _highScore3Draw = _Find("highScore3Draw", "Window/Panel/HighScore3");
  _solution = _Find("solution", "SolutionWindow/Panel/Solution");
  _solveHere = _Find("solveHere", "SolutionWindow/Panel/SolveHere");
  _highScore1DrawSolution = _Find("highScore1DrawSolution", "SolutionWindow/Panel/HighScore1");
  _highScore3DrawSolution = _Find("highScore3DrawSolution", "SolutionWindow/Panel/HighScore3");
  // The board's root object, with the play controller, is built before this popup.
  _SOLGamePlayManager = engine().findComponent<SOLGamePlayManager>();
  // Without a controller there is no game to act on, so neither the hooks nor the buttons are
  // bound.
  if (!_SOLGamePlayManager) {
    eng::log("SOLOutOfMove: no Klondike play controller on this screen");
    return;
  }
  _SOLGamePlayManager->Hooks.ShowMessage = [this](const std::string& title) { Show(true, title, false); };
  _SOLGamePlayManager->Hooks.ShowWin = [this](const std::string& title, int score) { ShowWin(true, title, score); };
  _BindButtons();
}

void SOLOutOfMove::_BindButtons() {
  // The argument is the rule's index: 0 deals one card at a time, 1 deals three.
  Bind(_Path("draw1", "Window/Panel/Draw1"), [this] { ChooseRules(0); });
  Bind(_Path("draw3", "Window/Panel/Draw3"), [this] { ChooseRules(1); });
  Bind(_Path("solutionDraw1", "SolutionWindow/Panel/Draw1"), [this] { ChooseRules(0); });
  Bind(_Path("solutionDraw3", "SolutionWindow/Panel/Draw3"), [this] { ChooseRules(1); });
  Bind(_Path("solution", "SolutionWindow/Panel/Solution"), [this] { DoExampleSolution(); });
  Bind(_Path("solveHere", "SolutionWindow/Panel/SolveHere"), [this] { SolveFromHere(); });
  Bind(_Path("closeSolution", "SolutionWindow/Panel/Close"), [this] { Show(false); });
}

std::string SOLOutOfMove::GetTitle() const {
  return _TextInTop && _TextInTop->text() ? _TextInTop->text()->value() : std::string();
}

std::string SOLOutOfMove::GetScoreText() const {
  // A hidden score counts as no score, so text left from an earlier win is not returned.
  return _scoreText && _scoreText->activeSelf() && _scoreText->text() ? _scoreText->text()->value() : std::string();
}

void SOLOutOfMove::_SetText(eng::SceneObject* text, const std::string& value) {
  if (text && text->text()) text->text()->setValue(value);
}

void SOLOutOfMove::_SetHighScores(eng::SceneObject* oneDraw, eng::SceneObject* threeDraw) {
  SOLDataManager& data = SOLDataManager::Instance();
  _SetText(oneDraw, "High score: " + std::to_string(data.GetHighScore(SOLRules::OneCard)));
  _SetText(threeDraw, "High score: " + std::to_string(data.GetHighScore(SOLRules::ThreeCard)));
}

// ---- showing and hiding

void SOLOutOfMove::Show(bool isShow) {
  SOLDataManager::Instance().HavePopupOpening = isShow;
  PlayEffect(Sound::ButtonClick);
  if (isShow) _ShowBoard("NEW GAME", false);
  else if (!_DealtBoard()) _DealLastRule();
  else _Hide();
}

bool SOLOutOfMove::_DealtBoard() const {
  // Without a controller the board counts as dealt, so closing just hides the popup and starts no
  // deal.
  return !_SOLGamePlayManager || !_SOLGamePlayManager->DictCardToObject.empty();
}

// Closing the choice on a screen that has dealt nothing yet (the first run) deals the rule last
// chosen, draw one on a fresh install, rather than leaving an empty board that seems to play.
void SOLOutOfMove::_DealLastRule() {
  eng::log("SOLOutOfMove: the rule choice was closed before any deal; the last chosen rule is dealt");
  ChooseRules(SOLDataManager::Instance().RulesPlaying() == SOLRules::ThreeCard ? 1 : 0);
}

void SOLOutOfMove::Show(bool isShow, const std::string& strNotify, bool Win) {
  // Once a board was shown with Win set, requests to close it through this overload are ignored.
  if (_cannotClose && !isShow) return;
  SOLDataManager::Instance().HavePopupOpening = isShow;
  PlayEffect(Sound::ButtonClick);
  if (!isShow) {
    if (_DealtBoard()) _Hide();
    else _DealLastRule();
  } else if (_isNoMoreMove.count(strNotify) && _DealtBoard()) {
    ShowSolution(true);
  } else {
    // An empty board has no solution to show: it is offered a new deal instead.
    _cannotClose = Win;
    // A title from _isNoMoreMove reaches this point only on an empty board, and is replaced by the
    // new-game title.
    _ShowBoard(_isNoMoreMove.count(strNotify) ? "NEW GAME" : strNotify, false);
  }
}

void SOLOutOfMove::ShowWin(bool isShow, const std::string& strNotify, int score) {
  PlayEffect(Sound::ButtonClick);
  SOLDataManager& data = SOLDataManager::Instance();
  data.HavePopupOpening = isShow;
  if (!isShow) {
    _Hide();
    return;
  }
  // Read before SetAutoPlay(false) below ends the replay; a game that played itself shows "Score:
  // N/A" instead of points.
  const bool replay = _SOLGamePlayManager && _SOLGamePlayManager->IsAutoPlay();
  _ShowBoard(strNotify, true);
  _SetText(_scoreText, replay ? "Score: N/A" : "Score: " + std::to_string(score));
  data.SetAutoPlay(false);
}

void SOLOutOfMove::ShowSolution(bool isShow) {
  SOLDataManager::Instance().HavePopupOpening = isShow;
  if (!isShow) {
    _Hide();
    return;
  }
  if (_SOLGamePlayManager) {
    if (_SOLGamePlayManager->Hooks.PaneBotRestart) _SOLGamePlayManager->Hooks.PaneBotRestart();
    _SOLGamePlayManager->StopTimeCount();
  }
  if (_scoreText) _scoreText->setActive(false);
  _SetHighScores(_highScore1DrawSolution, _highScore3DrawSolution);
  _PlaceSolutionButtons();
  // The scores and buttons above are refreshed even when the board is already up; only the opening
  // animation is not played twice.
  if (_solutionShown) return;
  // The panel is set to full size before the animator opens the board, so a scale left from an
  // earlier closing does not remain.
  if (eng::SceneObject* panel = _boardSolution ? _boardSolution->find("Panel") : nullptr) panel->setLocalScale(1.0f);
  PopupBase::Show(_solutionAnimator, true);
  _solutionShown = true;
}

bool SOLOutOfMove::OffersSolveFromHere() const {
  return _SOLGamePlayManager && _SOLGamePlayManager->Hooks.CanSolveFromHere && _SOLGamePlayManager->Hooks.CanSolveFromHere();
}

// The two ways to watch a solution side by side when the board can be solved from here; the
// stored solution alone otherwise.
void SOLOutOfMove::_PlaceSolutionButtons() {
  const bool here = OffersSolveFromHere();
  if (_solveHere) _solveHere->setActive(here);
  if (_solution && _solveHere)
    _solution->setLocalPosition({here ? -_solveHere->localPosition().x : 0.0f, _solution->localPosition().y});
}

void SOLOutOfMove::SolveFromHere() {
  PlayEffect(Sound::ButtonClick);
  // Asked again at the press, because the answer may have changed since the buttons were placed.
  if (!OffersSolveFromHere() || !_SOLGamePlayManager->Hooks.SolveFromHere) return;
  _SOLGamePlayManager->Hooks.SolveFromHere();
}

void SOLOutOfMove::_ShowBoard(const std::string& title, bool withScore) {
  if (_SOLGamePlayManager) {
    if (_SOLGamePlayManager->Hooks.PaneBotRestart) _SOLGamePlayManager->Hooks.PaneBotRestart();
    _SOLGamePlayManager->StopTimeCount();
  }
  if (_scoreText) _scoreText->setActive(withScore);
  // Without a score the message moves up half way into its place, so that no empty band is left
  // under the title.
  if (_message && _scoreText) {
    // Worked out from the score's place each time, so repeated showings do not add up. If the
    // score were at 100 and the distance 80, the message would go to 20 with a score and to 60
    // without.
    const float y = _scoreText->localPosition().y - (withScore ? kMessageBelowScore : kMessageBelowScore / 2.0f);
    _message->setLocalPosition({_message->localPosition().x, y});
  }
  _SetText(_TextInTop, title);
  _SetHighScores(_highScore1Draw, _highScore3Draw);
  // As with the solution board, a second call renews the title and scores without opening the
  // board again.
  if (_boardShown) return;
  if (eng::SceneObject* panel = FindPanel()) panel->setLocalScale(1.0f);
  PopupBase::Show(_animator, true);
  _boardShown = true;
}

// Each board that is up goes down once; the clock goes on.
void SOLOutOfMove::_Hide() {
  // The clock starts even when neither board is up, while the flags keep a hidden board from being
  // closed twice.
  if (_SOLGamePlayManager) _SOLGamePlayManager->StartTimeCount();
  if (_boardShown) PopupBase::Show(_animator, false);
  if (_solutionShown) PopupBase::Show(_solutionAnimator, false);
  _boardShown = false;
  _solutionShown = false;
}

// ---- new games and the solution

void SOLOutOfMove::ChooseRules(int indexRules) {
  PlayEffect(Sound::ButtonClick);
  // Holds the writes below together as one commit, so a half-changed set of rules and game data is
  // not stored.
  const eng::SaveScope save;
  // Any index other than 1 means one card.
  const SOLRules rules = indexRules == 1 ? SOLRules::ThreeCard : SOLRules::OneCard;
  SOLDataManager& data = SOLDataManager::Instance();
  data.SetAutoPlay(false);  // the chosen deal is the player's own, also during a replay
  data.SetRulesPlaying(rules);
  data.SetRulesGameSave(rules);
  // A changed game speed would otherwise carry over into the new deal.
  engine().time().setTimeScale(1.0f);
  _ReloadScreen();
  data.NewGame();
  data.SetRulesGameSave(rules);  // the cleared record keeps the chosen rule for a later run
  SOLDeckManager::Instance().NewGameData();
  data.SetFirstTimeToPlay(false);
}

void SOLOutOfMove::DoExampleSolution() {
  PlayEffect(Sound::ButtonClick);
  const eng::SaveScope save;
  SOLDataManager& data = SOLDataManager::Instance();
  // Read before autoplay is switched on and written back after it, so the solution runs under the
  // rules of the game being left.
  const SOLRules rules = data.GetRulesPlaying();
  data.Statistics().GameClosedWithoutResult(kKlondikeRuleSets);  // watching the solution is no loss
  data.SetAutoPlay(true);
  data.SetRulesPlaying(rules);
  data.SetRulesGameSave(rules);
  data.NewGame();
  // Set again because NewGame() clears the saved record.
  data.SetRulesGameSave(rules);
  _ReloadScreen();
}

void SOLOutOfMove::_ReloadScreen() {
  // Open popups belong to the screen about to go, so they are cleared before the scene loads.
  if (PopupManager* popups = PopupManager::Instance()) popups->ClearAllPopupShowing();
  // With no play scene named, the current scene is loaded again.
  engine().loadScene(FlashPage::ScenePlay.empty() ? engine().sceneName() : FlashPage::ScenePlay);
}

}  // namespace VOK::SOLITAIRE
