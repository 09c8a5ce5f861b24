/*
 * Drives one popup that serves as the new-game, no-more-move and win dialog. awake looks up the
 * parts and fills the play controller's hooks, through which the controller opens the dialog. The
 * Show variants set which extra parts are visible and meet in _Open, where _shown keeps the
 * opening animation from running twice. A suit or solution button writes the next game's state to
 * SPIDataManager first and reloads the scene last, so the fresh screen starts from that state.
 */
#include "spider_play/SPINewGame.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "play/PlaySound.h"
#include "play/ScreenLookup.h"
#include "shell/FlashPage.h"
#include "shell/PopupManager.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {

// Params that are no JSON object become an empty one, because value() in _Path throws on any other
// JSON type.
SPINewGame::SPINewGame(const nlohmann::json& params)
    : PopupBase(params), _params(params.is_object() ? params : nlohmann::json::object()) {}

// The fallback covers only a missing key; an entry that is present has to be a string.
std::string SPINewGame::_Path(const char* key, const char* fallback) const {
  return _params.value(key, std::string(fallback));
}

void SPINewGame::awake() {
  PopupBase::awake();
  _TextInTop = Part(_Path("title", "Window/Panel/Ribbon/Title"));
  _scoreText = Part(_Path("score", "Window/Panel/Score"));
  _solutionButton = Part(_Path("solution", "Window/Panel/Solution"));
  _solveHere = Part(_Path("solveHere", "Window/Panel/SolveHere"));
  Bind(_Path("suit1", "Window/Panel/Suit1"), [this] { ChooseRules(0); });
  Bind(_Path("suit2", "Window/Panel/Suit2"), [this] { ChooseRules(1); });
  Bind(_Path("suit4", "Window/Panel/Suit4"), [this] { ChooseRules(2); });
  Bind(_Path("solution", "Window/Panel/Solution"), [this] { SolutionButton(); });
  Bind(_Path("solveHere", "Window/Panel/SolveHere"), [this] { SolveFromHere(); });
  _SPIGamePlayManagerUI = PLAY::FindScreenController<SPIGamePlayManagerUI>(engine(), "SPINewGame", "Spider play controller");
  // Without a controller the buttons stay bound and the dialog can still be shown by direct calls;
  // only the hooks are left out.
  if (!_SPIGamePlayManagerUI) return;
  _SPIGamePlayManagerUI->Hooks.ShowNewGame = [this](const std::string& title, bool solution) {
    if (solution) ShowSolution(true, title);
    else Show(true, title, false);
  };
  _SPIGamePlayManagerUI->Hooks.ShowWin = [this](const std::string& title, int score) { ShowWin(true, title, score); };
}

std::string SPINewGame::GetTitle() const {
  return _TextInTop && _TextInTop->text() ? _TextInTop->text()->value() : std::string();
}

std::string SPINewGame::GetScoreText() const {
  return _scoreText && _scoreText->activeSelf() && _scoreText->text() ? _scoreText->text()->value() : std::string();
}

bool SPINewGame::IsSolutionOffered() const { return _solutionButton && _solutionButton->activeSelf(); }
bool SPINewGame::IsSolveFromHereOffered() const { return _solveHere && _solveHere->activeSelf(); }

// Passing _cannotClose on keeps a locked dialog locked when it is shown again.
void SPINewGame::Show(bool isShow) {
  if (isShow) Show(true, "NEW GAME", _cannotClose);
  else Show(false, "", false);
}

void SPINewGame::Show(bool isShow, const std::string& strNotify, bool Win) {
  // A refused close returns before HavePopupOpening is touched, so the model goes on treating the
  // popup as open.
  if (_cannotClose && !isShow) return;
  if (_SPIGamePlayManagerUI) _SPIGamePlayManagerUI->Model().HavePopupOpening = isShow;
  PLAY::PlayEffect(Sound::ButtonClick);
  if (!isShow) {
    _Close();
    return;
  }
  // Extras left from an earlier opening are hidden here. A caller that wants one has to switch it
  // on after this call, as ShowSolution does.
  if (_solutionButton) _solutionButton->setActive(false);
  if (_solveHere) _solveHere->setActive(false);
  if (_scoreText) _scoreText->setActive(false);
  _cannotClose = Win;
  if (_SPIGamePlayManagerUI && _SPIGamePlayManagerUI->Hooks.PaneBotRestart) _SPIGamePlayManagerUI->Hooks.PaneBotRestart();
  _Open(strNotify);
}

void SPINewGame::ShowSolution(bool isShow, const std::string& strNotify) {
  // Has to come first: Show hides both solution buttons, so enabling them earlier would be undone.
  Show(isShow, strNotify, false);
  if (!isShow) return;
  // Every suit count with a library deal offers its stored solution.
  if (SPIDeckManager::Instance().LibraryDeals(SPIDataManager::Instance().TypePlaying()) && _solutionButton) {
    _solutionButton->setActive(true);
    _solutionButton->setLocalScale(0.5f);
  }
  // Comes after the solution button's state is settled, because the layout reads activeSelf to
  // tell whether two buttons share the row.
  _PlaceSolutionButtons();
}

// The stored solution and "Solve from here" side by side when the board can be solved from here;
// either one alone, centred, otherwise.
void SPINewGame::_PlaceSolutionButtons() {
  // An unset hook counts as no known winning line, so the button stays hidden.
  const bool here = _SPIGamePlayManagerUI && _SPIGamePlayManagerUI->Hooks.CanSolveFromHere &&
                    _SPIGamePlayManagerUI->Hooks.CanSolveFromHere();
  if (!_solveHere) return;
  _solveHere->setActive(here);
  _solveHere->setLocalScale(0.5f);
  const bool both = here && _solutionButton && _solutionButton->activeSelf();
  const float x = std::abs(_solveHere->localPosition().x);
  _solveHere->setLocalPosition({both ? x : 0.0f, _solveHere->localPosition().y});
  if (_solutionButton) _solutionButton->setLocalPosition({both ? -x : 0.0f, _solutionButton->localPosition().y});
}

void SPINewGame::SolveFromHere() {
  PLAY::PlayEffect(Sound::ButtonClick);
  // The question is put again at the click, so the answer given when the dialog opened is not
  // relied on.
  if (!_SPIGamePlayManagerUI || !_SPIGamePlayManagerUI->Hooks.CanSolveFromHere ||
      !_SPIGamePlayManagerUI->Hooks.CanSolveFromHere() || !_SPIGamePlayManagerUI->Hooks.SolveFromHere)
    return;
  // Closing first clears HavePopupOpening before the screen begins to play the line.
  Show(false);
  _SPIGamePlayManagerUI->Hooks.SolveFromHere();
}

// Opens without going through Show, so it repeats the popup flag, the click sound and the panel
// restart itself. A replayed win reads "Score: N/A"; a played one with 480 points reads "Score:
// 480".
void SPINewGame::ShowWin(bool isShow, const std::string& strNotify, int score) {
  if (_SPIGamePlayManagerUI) _SPIGamePlayManagerUI->Model().HavePopupOpening = isShow;
  PLAY::PlayEffect(Sound::ButtonClick);
  if (!isShow) {
    _Close();
    return;
  }
  SPIDataManager& data = SPIDataManager::Instance();
  if (_scoreText) {
    _scoreText->setActive(true);
    _scoreText->setLocalScale(1.0f);
    if (_scoreText->text())
      _scoreText->text()->setValue(data.GetAutoPlay() ? std::string("Score: N/A") : "Score: " + std::to_string(score));
  }
  if (_solutionButton) _solutionButton->setActive(false);
  if (_SPIGamePlayManagerUI && _SPIGamePlayManagerUI->Hooks.PaneBotRestart) _SPIGamePlayManagerUI->Hooks.PaneBotRestart();
  // Cleared only now, since the score text above depends on whether the win came from a replay.
  data.SetAutoPlay(false);
  _Open(strNotify);
}

// An open dialog takes the new title but does not animate again, so one message can replace
// another in place.
void SPINewGame::_Open(const std::string& title) {
  if (_TextInTop && _TextInTop->text()) _TextInTop->text()->setValue(title);
  if (_shown) return;
  if (eng::SceneObject* panel = FindPanel()) panel->setLocalScale(1.0f);
  PopupBase::Show(_animator, true);
  _shown = true;
}

void SPINewGame::_Close() {
  if (_shown) PopupBase::Show(_animator, false);
  _shown = false;
}

// Index 1 gives two suits and 2 gives four; 0 and every other value fall back to one suit.
void SPINewGame::ChooseRules(int indexRules) {
  NewGameOf(indexRules == 1 ? SPIType::SPITwoSuit : indexRules == 2 ? SPIType::SPIFourSuit : SPIType::SPIOneSuit);
}

// Clearing both the replay flag and the save keeps the reloaded screen from continuing the old
// game or its replay.
void SPINewGame::NewGameOf(SPIType type) {
  SPIDataManager& data = SPIDataManager::Instance();
  data.ResetScore();
  PLAY::PlayEffect(Sound::ButtonClick);
  data.SetTypePlaying(type);
  data.SetAutoPlay(false);
  data.ClearGameSave();
  _ReloadScreen();
}

// The counterpart of NewGameOf: the replay flag is set instead of cleared, and the playing type is
// left alone. The statistics call comes first, ahead of any change to the game's state.
void SPINewGame::SolutionButton() {
  SPIDataManager& data = SPIDataManager::Instance();
  data.Statistics().GameClosedWithoutResult(kSpiderRuleSets);  // watching the solution is no loss
  // The replay keeps the suit count: the stored index names a deal of its library.
  data.SetAutoPlay(true);
  data.ClearGameSave();
  data.SetSaved(false);
  data.ResetScore();
  _ReloadScreen();
}

// The time scale goes back to 1 so the next screen does not inherit a changed speed. With no play
// scene named, the current scene is loaded again.
void SPINewGame::_ReloadScreen() {
  engine().time().setTimeScale(1.0f);
  if (PopupManager* popups = PopupManager::Instance()) popups->ClearAllPopupShowing();
  engine().loadScene(FlashPage::ScenePlay.empty() ? engine().sceneName() : FlashPage::ScenePlay);
}

}  // namespace VOK::SPIDER
