/*
 * Runs one solitaire screen from its awakening to the win or the way out. awake() resolves the
 * scene parts from a table of paths and ties the board placeholders to their piles; start() then
 * fills the labels and launches the routine that deals or resumes, which in turn starts the clock
 * and lifts the lock screen. Score, steps, time and settings live in SOLDataManager and the deck
 * in SOLDeckManager, so the labels are rewritten from there. The Hooks are optional and are tested
 * before they are called. When the screen turns, the cards in the shared pile lists are hung under
 * the other board.
 */
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "engine/scene/SceneObject.h"
#include "layout/GameResolutionChange.h"
#include "shell/DataGameManager.h"
#include "shell/FlashPage.h"
#include "shell/PopupManager.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDealCard.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLDeckUIManager.h"
#include "solitaire_play/SOLDragDropCard.h"
#include "solitaire_play/SOLFlipCard.h"
#include "solitaire_play/SOLGameLogic.h"
#include "solitaire_play/SOLHint.h"
#include "solitaire_play/SOLMenu.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLRuleSet.h"
#include "solitaire_play/SOLScore.h"
#include "solitaire_play/SOLSound.h"
#include "solitaire_play/SOLStopRoutines.h"
#include "engine/platform/SaveScope.h"
#include "play/ScreenParts.h"

// The screen's life: parts, start, resume or fresh deal, clock, win, back key, orientation.
namespace VOK::SOLITAIRE {
namespace {

// Order counts in "boards" and "backButtons": UpdateResolution shows the entry whose index equals
// the numeric value of the Resolution, and _FindParts takes board 0 as portrait and board 1 as
// landscape.
nlohmann::json DefaultPaths() {
  return {
      {"score", "Header/Score/Value"},
      {"step", "Header/Moves/Value"},
      {"time", "Header/Time/Value"},
      {"highScore", "Header/Best/Value"},
      {"autoDone", "AutoDone"},
      {"undo", "PaneBot/Undo"},
      {"newGame", "PaneBot/NewGame"},
      {"backButtons", {"Header/BackPortrait", "Header/BackLandscape"}},
      {"boards", {"BoardPortrait", "BoardLandscape"}},
      {"cardBacks", {"back_0", "back_1", "back_2", "back_3", "back_4"}},
      {"deck", "Deck/DeckButton"},
      {"lockScreen", "LockScreen"},
      {"bgButton", "BGButton"},
      {"lightBorder", "Effects/LightBorder"},
      {"lightParent", "Effects"},
      {"cardTemplate", "CardTemplate"},
  };
}

// Real seconds for which update() ignores the back key after it has acted on it.
constexpr float kBackKeyLock = 0.25f;

}  // namespace

SOLGamePlayManager::SOLGamePlayManager(const nlohmann::json& params) : _paths(DefaultPaths()) {
  // A patch changes only the keys it names: {"deck": "X"} replaces the deck path and keeps the
  // rest. An array is replaced whole, so a custom "boards" has to name both boards again, and a
  // null value removes its key.
  if (params.is_object()) _paths.merge_patch(params);
}

SOLGamePlayManager::Object* SOLGamePlayManager::_Part(const std::string& key) const {
  return PLAY::FindPart(object(), _paths, key, "SOLGamePlayManager");
}

std::vector<SOLGamePlayManager::Object*> SOLGamePlayManager::_Parts(const std::string& key) const {
  return PLAY::FindParts(object(), _paths, key, "SOLGamePlayManager");
}

// Has to run before _RegisterPlaceholders and _BindButtons, which work on what is collected here.
// Single parts may be absent from a layout, so code that uses them tests for null first.
void SOLGamePlayManager::_FindParts() {
  _ScoreText = _Part("score");
  _CountStepText = _Part("step");
  _TimeCountText = _Part("time");
  _HighScoreText = _Part("highScore");
  _AutoDoneButton = _Part("autoDone");
  _undoButton = _Part("undo");
  _newGameButton = _Part("newGame");
  _listBackButton = _Parts("backButtons");
  _parentResolutionCard = _Parts("boards");
  // An entry that is not a string is dropped. _UpdateCardBack uses the position in the resulting
  // list as the index of a card back.
  for (const auto& sprite : _paths["cardBacks"]) if (sprite.is_string()) _CardBack.push_back(sprite.get<std::string>());
  _deck = _Part("deck");
  _LockScreen = _Part("lockScreen");
  _BGButton = _Part("bgButton");
  _lightBorderCard = _Part("lightBorder");
  _parentLightCard = _Part("lightParent");
  _cardTemplate = _Part("cardTemplate");
  // Collects numbered children of one board, counting from 1: Column1, Column2 and so on up to
  // count. A child that is not found is logged and left out, so a list may end up shorter than
  // count, and a board that does not exist leaves its list empty.
  auto placeholders = [this](std::size_t board, const char* name, int count, std::vector<Object*>& into) {
    if (board >= _parentResolutionCard.size()) return;
    for (int i = 1; i <= count; ++i) {
      Object* found = _parentResolutionCard[board]->find(name + std::to_string(i));
      if (found) into.push_back(found);
      else eng::log("SOLGamePlayManager: board " + _parentResolutionCard[board]->name() + " has no " + name + std::to_string(i));
    }
  };
  placeholders(0, "Column", kColumnCount, _CardStayPortraitUI);
  placeholders(1, "Column", kColumnCount, _CardStayLandscapeUI);
  placeholders(0, "Foundation", kCompleteCount, _CardCompletePortraitUI);
  placeholders(1, "Foundation", kCompleteCount, _CardCompleteLandscapeUI);
}

// Gives the placeholders of both boards their area and their column or foundation. With complete
// lists, Column1 of the portrait board and Column1 of the landscape board both stand for column 0,
// so a turn of the screen needs no new registration.
void SOLGamePlayManager::_RegisterPlaceholders() {
  // The data manager is a shared instance, so a flag left set by an earlier screen would still be
  // up here.
  SOLDataManager::Instance().HavePopupOpening = false;
  CardStay.assign(kColumnCount, {});
  CardComplete.assign(kCompleteCount, {});
  for (int c = 0; c < kColumnCount; ++c) {
    for (const auto* list : {&_CardStayPortraitUI, &_CardStayLandscapeUI}) {
      if (static_cast<std::size_t>(c) >= list->size()) continue;
      ChangeDictObjectArea((*list)[static_cast<std::size_t>(c)], SOLArea::Playing);
      ChangeDictObjectPlaying((*list)[static_cast<std::size_t>(c)], static_cast<SOLColumnStay>(c));
    }
  }
  for (int p = 0; p < kCompleteCount; ++p) {
    for (const auto* list : {&_CardCompletePortraitUI, &_CardCompleteLandscapeUI}) {
      if (static_cast<std::size_t>(p) >= list->size()) continue;
      ChangeDictObjectArea((*list)[static_cast<std::size_t>(p)], SOLArea::Complete);
      ChangeDictObjectComplete((*list)[static_cast<std::size_t>(p)], static_cast<SOLCompletePosition>(p));
    }
  }
}

// The handlers capture this, so the buttons must not fire once this component is gone. The click
// sound for a new game is played here, while BackButton decides for itself when to play one.
void SOLGamePlayManager::_BindButtons() {
  for (Object* back : _listBackButton)
    if (back->button()) back->button()->onClick.add([this] { BackButton(); });
  if (_undoButton && _undoButton->button()) _undoButton->button()->onClick.add([this] { Undo(); });
  if (_newGameButton && _newGameButton->button()) _newGameButton->button()->onClick.add([this] {
    PlayEffect(Sound::ButtonClick);
    NewGame();
  });
}

// ---- life cycle

void SOLGamePlayManager::awake() {
  // The parts come first, because the placeholders and buttons wired at the end of this method are
  // taken from them.
  _FindParts();
  _currentResolution = GetResolution();
  _SOLGameLogic = std::make_unique<SOLGameLogic>(*this);
  // A drag handler on an object of its own rather than on a card. It is set up at once but left
  // disabled.
  Object& replay = engine().createObject("SOLReplayInput", &object());
  _SOLDragDropCard = &replay.addComponent<SOLDragDropCard>();
  _SOLDragDropCard->Setup(this);
  _SOLDragDropCard->setEnabled(false);
  _RegisterPlaceholders();
  _BindButtons();
}

// _subscribed keeps a second enable from adding the same handlers twice. It is set only when the
// notifier exists, so an enable that came too early can be made good by a later one.
void SOLGamePlayManager::onEnable() {
  if (_subscribed) return;
  if (GameResolutionChange* resolution = GameResolutionChange::Instance()) {
    resolution->UpdateResolution.subscribe(this, &SOLGamePlayManager::UpdateResolution);
    resolution->ChangeGameResolution.subscribe(this, &SOLGamePlayManager::ChangeResolution);
    _subscribed = true;
  }
}

void SOLGamePlayManager::onDisable() {
  // The routines are stopped before their handles are dropped. A stopped sort routine no longer
  // reaches the line that clears its own handle, so that is done here for all of them.
  StopOwnRoutines(*this);
  _timeCount = {};
  _startGame = {};
  _sortLayerColumn = {};
  _sortLayerComplete = {};
  // The quitting test stands before Instance(), so that the notifier is not asked for during
  // shutdown.
  if (!_subscribed || GameResolutionChange::applicationIsQuitting()) return;
  _subscribed = false;
  if (GameResolutionChange* resolution = GameResolutionChange::Instance()) {
    resolution->UpdateResolution.unsubscribe(this, &SOLGamePlayManager::UpdateResolution);
    resolution->ChangeGameResolution.unsubscribe(this, &SOLGamePlayManager::ChangeResolution);
  }
}

// The sibling controllers may be attached after this one, so they are looked up at screen start.
void SOLGamePlayManager::_FindSiblings() {
  // A missing controller is only logged. The methods that use these pointers test them, so the
  // screen still comes up without one.
  _SOLDealCard = object().getComponent<SOLDealCard>();
  _SOLDeckUIManager = object().getComponent<SOLDeckUIManager>();
  _SOLFlipCard = object().getComponent<SOLFlipCard>();
  if (!_SOLDealCard || !_SOLDeckUIManager || !_SOLFlipCard)
    eng::log("SOLGamePlayManager: the deal, stock or flip controller is missing from " + object().name());
}

void SOLGamePlayManager::start() {
  _FindSiblings();
  SOLDataManager& data = SOLDataManager::Instance();
  // Read before the labels are written, because UpdateScore shows "N/A" instead of a number while
  // _autoPlay is set.
  _autoPlay = data.GetAutoPlay();
  data.SetReplaying(_autoPlay);
  if (_deck) _deck->setSprite(GetCardBack());
  if (_AutoDoneButton) _AutoDoneButton->setActive(false);
  UpdateScore();
  UpdateStep();
  UpdateTime();
  UpdateHighScore();
  if (Hooks.ShowRating) Hooks.ShowRating();
  UpdateUndoButton();
  // On this path no cards are dealt from here. The lock screen is lifted at once, because
  // _StartGame, which lifts it otherwise, is not launched.
  if (data.GetFirstTimeToPlay() && Hooks.ShowMessage) {
    Hooks.ShowMessage("NEW GAME");
    if (_LockScreen) _LockScreen->setActive(false);
  } else {
    if (data.GetFirstTimeToPlay())
      eng::log("SOLGamePlayManager: no rules dialog on this screen; the game starts with the rule in play");
    for (const auto& foundation : data.GetGameSave(SOLArea::Complete)) {
      if (foundation.size() != 13) continue;
      data.NewGame();
      SOLDeckManager::Instance().NewGameData();
      break;
    }
    _startGame = startRoutine(_StartGame(this));
  }
  // Both orientation handlers are run once by hand, so the screen takes its present layout without
  // waiting for an event.
  ChangeResolution(true);
  UpdateResolution(GetResolution());
  startRoutine(_ShowPaneAfterStart(this));
}

// Turns a held back key into separate actions. Despite its name, _waitTwoSeconds stays true for
// kBackKeyLock, a quarter of a second, and frames in that span return early. If backHeld() stays
// true for a second, the action comes about four times instead of on every frame.
void SOLGamePlayManager::update() {
  if (!engine().input().backHeld() || _waitTwoSeconds) return;
  startRoutine(_WaitTwoSeconds(this));
  BackButton();
}

eng::Routine SOLGamePlayManager::_WaitTwoSeconds(SOLGamePlayManager* self) {
  self->_waitTwoSeconds = true;
  co_await eng::waitRealSeconds(kBackKeyLock);  // real time: a paused replay stops game time
  self->_waitTwoSeconds = false;
}

// Repeats _SetBGButton a little after start() had it run through ChangeResolution, so the size is
// taken afresh from the root layer at that moment.
eng::Routine SOLGamePlayManager::_ShowPaneAfterStart(SOLGamePlayManager* self) {
  co_await eng::waitSeconds(0.11);
  self->_SetBGButton();
  if (self->Hooks.PaneBotShow) self->Hooks.PaneBotShow(self->GetResolution() == Resolution::Landscape, false);
}

// Stretches the button over the full width and half the height. A root layer of 1080 by 1920 gives
// a size of 1080 by 960 and an offset of 480 from the anchored edge, so with a centred pivot the
// button covers exactly the half next to that edge.
void SOLGamePlayManager::_SetBGButton() {
  if (!_BGButton) return;
  const eng::Vec2 area = GetRootLayer().size();
  _BGButton->setAnchor({0.5f, 0.0f});
  _BGButton->setSize({area.x, area.y * 0.5f});
  _BGButton->setLocalPosition({0.0f, area.y * 0.25f});
}

eng::Routine SOLGamePlayManager::_StartGame(SOLGamePlayManager* self) {
  SOLDeckManager& deck = SOLDeckManager::Instance();
  SOLDataManager& data = SOLDataManager::Instance();
  std::optional<eng::SaveScope> save(std::in_place);  // the deck chosen and checked: one commit
  // A replay takes its deck from ResetSolitaireDeck and skips the check of the saved position,
  // which matters only for the player's own game.
  if (self->_autoPlay) deck.ResetSolitaireDeck();
  else {
    deck.CheckSavedPosition();
    deck.StartGame();
  }
  // Cards are created and dealt before CheckAutoDone looks at them: with all piles still empty it
  // would find no face-down card and show the button.
  if (self->_SOLDeckUIManager) self->_SOLDeckUIManager->CreateCards();
  if (self->_SOLDealCard) self->_SOLDealCard->StartGame();
  self->ResetHint();
  self->StartTimeCount();
  self->UpdateDeck();
  self->CheckAutoDone();
  // Ended by hand before the first wait. Left to the end of the routine, the scope would stay open
  // through all the waiting below; the optional is what allows closing it early.
  save.reset();
  // Without a saved game the lock screen stays for 1.2 + 0.5 = 1.7 seconds, with one for 0.5. The
  // clock has been started above and runs during this time.
  if (!data.GetGameSaved()) co_await eng::waitSeconds(1.2);
  co_await eng::waitSeconds(0.5);
  if (self->_LockScreen) self->_LockScreen->setActive(false);
  if (self->_autoPlay && self->Hooks.AutoPlay) self->Hooks.AutoPlay();
}

// Turns the game in progress into a replay without loading the scene again. _autoPlay is set first
// because UpdateScore and UpdateUndoButton read it: the score becomes "N/A" and undo is switched
// off.
void SOLGamePlayManager::ReplayFromHere() {
  _autoPlay = true;
  SOLDataManager::Instance().SetReplaying(true);
  if (Hooks.StopAutoHint) Hooks.StopAutoHint();
  ResetHint();
  UpdateScore();
  UpdateUndoButton();
}

// The lock object's own active state is the only record of the lock. A screen without such an
// object counts as unlocked.
bool SOLGamePlayManager::IsBoardLocked() const { return _LockScreen && _LockScreen->activeSelf(); }

// A new deal is the player's own game, also when pressed during a solution replay.
void SOLGamePlayManager::NewGame() {
  // Groups the changes below until the method returns. The cards on the board are not touched: the
  // records are reset, and the scene is loaded again so that its start() deals from them.
  const eng::SaveScope save;
  SOLDataManager::Instance().SetAutoPlay(false);
  SOLDataManager::Instance().NewGame();
  SOLDeckManager::Instance().NewGameData();
  if (PopupManager* popups = PopupManager::Instance()) popups->ClearAllPopupShowing();
  engine().loadScene(FlashPage::ScenePlay.empty() ? engine().sceneName() : FlashPage::ScenePlay);
}

// ---- score and clock

void SOLGamePlayManager::_SetText(Object* text, const std::string& value) {
  // A label missing from the layout is passed over, so a screen can do without any of them.
  if (text && text->text()) text->text()->setValue(value);
}

// Stops a clock that is already running before starting another, so two routines never count the
// same second twice. After a win no clock starts.
void SOLGamePlayManager::StartTimeCount() {
  if (_isWin) return;
  stopRoutine(_timeCount);
  _timeCount = startRoutine(_TimeCount(this));
}

void SOLGamePlayManager::StopTimeCount() { stopRoutine(_timeCount); }

eng::Routine SOLGamePlayManager::_TimeCount(SOLGamePlayManager* self) {
  for (;;) {
    // The wait comes before the count, so a clock stopped within its first second adds nothing. It
    // is game time, which stands still while the time scale is zero.
    co_await eng::waitSeconds(1.0);
    SOLDataManager::Instance().IncreaseTimeCount();
    self->UpdateTime();
  }
}

void SOLGamePlayManager::UpdateScore() {
  _SetText(_ScoreText, _autoPlay ? "N/A" : std::to_string(SOLDataManager::Instance().GetScore()));
}

void SOLGamePlayManager::UpdateScore(int score) { _SetText(_ScoreText, _autoPlay ? "N/A" : std::to_string(score)); }

void SOLGamePlayManager::UpdateStep() { _SetText(_CountStepText, std::to_string(SOLDataManager::Instance().GetStepCount())); }

void SOLGamePlayManager::UpdateTime() {
  _SetText(_TimeCountText, SOLDataManager::Instance().GetTimeCount());
  // The score is redrawn on each tick too, so while the clock runs a changed score shows within
  // about a second.
  UpdateScore();
}

void SOLGamePlayManager::UpdateHighScore() {
  _SetText(_HighScoreText, std::to_string(SOLDataManager::Instance().GetHighScore()));
}

// ---- win and back key

bool SOLGamePlayManager::CheckWin() {
  // Returns false, with nothing changed, at the first foundation that holds fewer than 13 cards.
  // Once all are full, the win is booked completely before true is returned.
  SOLDeckManager& deck = SOLDeckManager::Instance();
  for (int p = 0; p < kCompleteCount; ++p)
    if (deck.GetSizeCardComplete(static_cast<SOLCompletePosition>(p)) < 13) return false;
  const eng::SaveScope save;  // the win's score, statistics and the cleared record: one commit
  if (Hooks.StopAutoHint) Hooks.StopAutoHint();
  // Set early because later steps read it: UpdateUndoButton disables undo, StartTimeCount starts
  // no new clock, and a card that lands after this moment gets no input back in _OffCanvasAfter.
  _isWin = true;
  // A won board takes no hint either.
  if (SOLHint* hint = object().getComponent<SOLHint>()) hint->SetButtonInteractable(false);
  // A won board has nothing left to finish or to take back: its cards go into the celebration.
  ListStepUndo.clear();
  UpdateUndoButton();
  if (_AutoDoneButton) _AutoDoneButton->setActive(false);
  SOLDataManager& data = SOLDataManager::Instance();
  const std::uint64_t seconds = data.GetTimeCount(0);
  // The time bonus has inclusive limits: 100 seconds give 500, 101 give 400, 300 give 300 and 301
  // give nothing. With the fixed 500 below, a win after 150 seconds brings 400 + 500 = 900 before
  // the deck pass deduction.
  data.AddScore(seconds <= 100 ? 500 : seconds <= 200 ? 400 : seconds <= 300 ? 300 : 0);
  for (const auto& [index, obj] : DictCardToObject)
    if (obj->button()) obj->button()->setEnabled(false);
  data.AddScore(500);
  data.SubScore(SOLScore::GetScoreDeckPass());
  StopTimeCount();
  PlayEffect(Sound::Win);
  // A replayed solution gets the sound and the celebration but counts neither as a win nor for the
  // high score or the statistics.
  if (!_autoPlay) {
    data.IncreaseWinCount(false);
    data.SetHighScore();
  }
  // Taken after the bonuses and the deduction and kept in a local, since the records are reset at
  // the end of this method.
  const int score = data.GetScore();
  if (!_autoPlay)
    data.Statistics().GameWon(RuleSetOf(data.RulesPlaying()), static_cast<std::int64_t>(seconds), data.GetStepCount(), score);
  UpdateScore(score);
  UpdateHighScore();
  if (Hooks.StartWinEffect) Hooks.StartWinEffect(static_cast<SOLEffect>(engine().random().range(0, kEffectCount)), score);
  else if (Hooks.ShowWin) Hooks.ShowWin("YOU WIN", score);  // no celebration on this screen
  // Comes last, when score, time and steps have been read and passed on.
  data.NewGame();
  deck.NewGameData();
  return true;
}

// Deals with the topmost thing only: open popups first, then the side menu, then the exit dialog
// or the way to the menu.
void SOLGamePlayManager::BackButton() {
  PopupManager* popups = PopupManager::Instance();
  if (!popups || !popups->ContainPopupShowing()) {
    // The side menu out is the topmost thing: the back key closes it and nothing more.
    if (SOLMenu* menu = engine().findComponent<SOLMenu>(); menu && menu->IsSlide) {
      PlayEffect(Sound::ButtonClick);
      menu->MenuButton();
      return;
    }
    if (Hooks.ShowExit) Hooks.ShowExit();
    else _LeaveToMenu();
    return;
  }
  PlayEffect(Sound::ButtonClick);
  DataGameManager& settings = DataGameManager::Instance();
  // The sound setting is off only while the popups close, which keeps them silent, and then gets
  // its former value back, so a player who had sound off keeps it off. The click above has to be
  // played before that. A return between the two SetSound calls would leave the setting off.
  const bool sound = settings.GetSound();
  settings.SetSound(false);
  popups->CloseAllPopupShowing();
  settings.SetSound(sound);
}

// Without an exit dialog on the screen the back key leaves at once; the game is already saved.
void SOLGamePlayManager::_LeaveToMenu() {
  if (FlashPage::SceneMenu.empty()) {
    eng::log("SOLGamePlayManager: no exit dialog and no menu scene to go back to");
    return;
  }
  // The time scale belongs to the engine and outlasts the scene, so a paused replay would
  // otherwise leave the menu with its game time stopped.
  engine().time().setTimeScale(1.0f);
  if (PopupManager* popups = PopupManager::Instance()) popups->ClearAllPopupShowing();
  engine().loadScene(FlashPage::SceneMenu);
}

// ---- orientation

void SOLGamePlayManager::UpdateResolution(Resolution resolution) {
  const auto index = static_cast<std::size_t>(resolution);
  for (std::size_t i = 0; i < _listBackButton.size(); ++i) _listBackButton[i]->setActive(i == index);
  for (std::size_t i = 0; i < _parentResolutionCard.size(); ++i) _parentResolutionCard[i]->setActive(i == index);
  _currentResolution = resolution;
  _ReparentAll();
}

// Resting cards go to their places in the board shown now; a card on its way keeps its local
// course under the matching placeholder of that board, so that it lands there.
void SOLGamePlayManager::_ReparentAll() {
  // Dragged cards hang under the root layer, see AddCardMove, so drags are ended before the piles
  // are walked.
  _PutBackDrags();
  for (int c = 0; c < kColumnCount; ++c) {
    Object* parent = GetParentCardStay(static_cast<SOLColumnStay>(c));
    for (Object* card : CardStay[static_cast<std::size_t>(c)]) {
      if (!parent) continue;
      if (!IsMoving(card)) {
        card->setParent(parent, false);
        card->setLocalPosition({0.0f, GetDistance(card)});
      } else if (card->parent()) {
        card->setParent(InShownBoard(card->parent()), false);
      }
    }
  }
  for (int p = 0; p < kCompleteCount; ++p) {
    Object* parent = GetParentCardComplete(static_cast<SOLCompletePosition>(p));
    for (Object* card : CardComplete[static_cast<std::size_t>(p)]) {
      if (!parent) continue;
      if (!IsMoving(card)) {
        card->setParent(parent, false);
        // Foundation cards lie exactly on top of one another, so unlike column cards they need no
        // distance.
        card->setLocalPosition({});
      } else if (card->parent()) {
        card->setParent(InShownBoard(card->parent()), false);
      }
    }
  }
  // Stock and talon cards keep their local offsets and only change boards.
  for (Object* card : CardInDeck)
    if (card->parent()) card->setParent(InShownBoard(card->parent()), false);
}

// A drag under way when the screen turns ends as if it had been let go off any target.
void SOLGamePlayManager::_PutBackDrags() {
  for (const auto& [index, card] : DictCardToObject)
    if (SOLDragDropCard* drag = card->getComponent<SOLDragDropCard>()) drag->PutBack();
}

// The flag says only whether to act; the orientation itself is read anew through GetResolution().
void SOLGamePlayManager::ChangeResolution(bool value) {
  if (!value) return;
  _SetBGButton();
  const bool landscape = GetResolution() == Resolution::Landscape;
  if (Hooks.PaneBotShow) {
    Hooks.PaneBotShow(true, true);
    Hooks.PaneBotShow(landscape, false);
  }
  if (landscape && Hooks.PaneBotRestart) Hooks.PaneBotRestart();
  if (Hooks.SkipWinEffect) Hooks.SkipWinEffect();
  if (Hooks.UpdateWinEffectScale) Hooks.UpdateWinEffectScale(GetResolution());
  // Null stands for the hint now showing: it is lit again after the turn, and without a hint
  // nothing happens.
  ShowLight(nullptr, true);
  if (Hooks.UpdateBackGround) Hooks.UpdateBackGround(GetResolution(), SOLDataManager::Instance().GetBackGround());
}

}  // namespace VOK::SOLITAIRE
