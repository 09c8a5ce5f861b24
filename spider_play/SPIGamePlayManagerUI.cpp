/*
 * Runs the Spider screen around the play model: it finds the scene parts, builds the model, wires
 * its callbacks and passes button presses on. awake finds the parts before the model and the
 * mirror use them; start then reads the saved settings and launches the game routine. Placeholders
 * of both orientations are held all the time, _currentResolution picks the set in use, and
 * _UpdateResolution hangs the cards on that set. Texts and pictures come from the data manager,
 * while dialogs, the bottom panel and the win effect are reached through Hooks, which may be
 * unset.
 */
#include "spider_play/SPIGamePlayManagerUI.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "layout/GameResolutionChange.h"
#include "play/CardFaces.h"
#include "play/Motion.h"
#include "play/PlaySound.h"
#include "play/ScreenParts.h"
#include "play/StopRoutines.h"
#include "shell/AllGameController.h"
#include "shell/ButtonMark.h"
#include "shell/DataGameManager.h"
#include "shell/PopupManager.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIDeckManagerUI.h"
#include "spider_play/SPIDealCard.h"
#include "spider_play/SPIDragDrop.h"
#include "spider_play/SPIScaleObject.h"

// Parts, life cycle, texts, stock images, back key and orientation; the game flow is in
// SPIGamePlayManagerUIFlow.cpp, hint and undo in SPIGamePlayManagerUIHint.cpp.
namespace VOK::SPIDER {
namespace {

// In the two-part lists the portrait entry comes first and the landscape entry second, an order
// _UpdateResolution relies on when it uses the orientation as an index. The cardBacks entries are
// sprite names, not paths to scene parts.
nlohmann::json DefaultPaths() {
  return {
      {"score", "Header/Score/Value"},
      {"step", "Header/Moves/Value"},
      {"time", "Header/Time/Value"},
      {"highScore", "Header/Best/Value"},
      {"undo", "PaneBot/Undo"},
      {"hint", "PaneBot/Hint"},
      {"newGame", "PaneBot/NewGame"},
      {"paneBot", "PaneBot"},
      {"backButtons", {"Header/BackPortrait", "Header/BackLandscape"}},
      {"boards", {"BoardPortrait", "BoardLandscape"}},
      {"cardBacks", {"back_0", "back_1", "back_2", "back_3", "back_4"}},
      {"deckParent", "DeckParent"},
      {"lockScreen", "LockScreen"},
      {"bgButton", "BGButton"},
      {"lightBorder", "LightBorder"},
      {"cardTemplate", "CardTemplate"},
      {"skipEffect", "SkipEffect"},
  };
}

}  // namespace

SPIGamePlayManagerUI::SPIGamePlayManagerUI(const nlohmann::json& params)
    : _paths(DefaultPaths()) {
  // A merge patch replaces only the keys it names and removes those set to null. Lists are
  // replaced whole, so a patch for boards has to give both of them. Params that are no object
  // leave the defaults in force.
  if (params.is_object()) _paths.merge_patch(params);
}

SPIGamePlayManagerUI::~SPIGamePlayManagerUI() = default;

SPIGamePlayManagerUI::Object* SPIGamePlayManagerUI::_Part(const std::string& key) const {
  return PLAY::FindPart(object(), _paths, key, "SPIGamePlayManagerUI");
}

std::vector<SPIGamePlayManagerUI::Object*> SPIGamePlayManagerUI::_Parts(const std::string& key) const {
  return PLAY::FindParts(object(), _paths, key, "SPIGamePlayManagerUI");
}

void SPIGamePlayManagerUI::_FindParts() {
  _scoreCount = _Part("score");
  _paneBot = _Part("paneBot");
  _stepCount = _Part("step");
  _timeCount = _Part("time");
  _highScoreCount = _Part("highScore");
  _undoButton = _Part("undo");
  _hintButton = _Part("hint");
  _newGameButton = _Part("newGame");
  _listBackButton = _Parts("backButtons");
  _parentResolutionCard = _Parts("boards");
  for (const auto& sprite : _paths["cardBacks"])
    if (sprite.is_string()) _cardBackSprite.push_back(sprite.get<std::string>());
  _DeckParent = _Part("deckParent");
  _LockScreen = _Part("lockScreen");
  _BGButton = _Part("bgButton");
  _lightBorderCard = _Part("lightBorder");
  _Card = _Part("cardTemplate");
  // Collects the numbered children of one board and must run after the boards are found. A missing
  // child is logged and left out, and the ones after it move up a place, so index and number agree
  // only on a board that has them all.
  auto placeholders = [this](std::size_t board, const std::string& name, int count, std::vector<Object*>& into) {
    if (board >= _parentResolutionCard.size()) return;
    for (int i = 1; i <= count; ++i) {
      Object* found = _parentResolutionCard[board]->find(name + std::to_string(i));
      if (found) into.push_back(found);
      else eng::log("SPIGamePlayManagerUI: board " + _parentResolutionCard[board]->name() + " has no " + name + std::to_string(i));
    }
  };
  placeholders(0, "CardStay", kSPIColumnCount, _CardPlayPortrait);
  placeholders(1, "CardStay", kSPIColumnCount, _CardPlayLandscape);
  placeholders(0, "CardComplete", kSPICompleteCount, _CardCompletePortrait);
  placeholders(1, "CardComplete", kSPICompleteCount, _CardCompleteLandscape);
  placeholders(0, "Deck", 5, _listDeckPortrait);
  placeholders(1, "Deck", 5, _listDeckLandscape);
}

void SPIGamePlayManagerUI::_BindButtons() {
  // The handlers look at Hooks when a button is pressed, not when it is bound, so the hooks can be
  // filled in later.
  for (Object* back : _listBackButton)
    if (back->button()) back->button()->onClick.add([this] { BackButton(); });
  if (_undoButton && _undoButton->button()) _undoButton->button()->onClick.add([this] { Undo(); });
  if (_hintButton && _hintButton->button()) _hintButton->button()->onClick.add([this] { Hint(true); });
  if (_newGameButton && _newGameButton->button())
    _newGameButton->button()->onClick.add([this] {
      if (Hooks.ShowNewGame) Hooks.ShowNewGame("NEW GAME", false);
    });
}

// ---- life cycle

void SPIGamePlayManagerUI::awake() {
  _FindParts();
  _model = std::make_unique<SPIGamePlayManager>(engine(), SPIDeckManager::Instance(), SPIDataManager::Instance());
  SPIGamePlayManager& model = *_model;
  // The callbacks capture this controller and are called by the model it owns. BoardBottom is a
  // call rather than a stored number, so each layout pass measures the screen as it is at that
  // moment.
  model.Canvas = &object();
  model.SortColumnAfter = [this](SPIColumn column, float time) { SortLayerColumnAfter(column, time); };
  model.MoveToComplete = [this](Object* obj, SPIComplete pile, int layer, float wait, float time) {
    MoveTo(obj, pile, layer, wait, time);
  };
  model.UpdateUndoButton = [this] { UpdateUndoButton(); };
  model.UpdateScore = [this] { UpdateScoreCount(); };
  model.ScaleAfter = [this](Object* obj, float scale, float wait, float duration) { ScaleAfter(obj, scale, wait, duration); };
  model.BoardBottom = [this] { return BoardBottom(); };
  _currentResolution = GetResolution();
  // The model needs the orientation before its first layout, because its spacing rules depend on
  // it.
  model.CurrentResolution = _currentResolution;
  model.HavePopupOpening = false;
  // Stacks the five stock images on the fifth one's place. SortUIDeck later fans the other four
  // out from there, so the fifth is the fixed point of the pile.
  for (const std::vector<Object*>* list : {&_listDeckPortrait, &_listDeckLandscape})
    if (list->size() == 5)
      for (Object* image : *list) image->setLocalPosition((*list)[4]->localPosition());
  _BindButtons();
  // The left-handed layout: the stock goes left, the completed runs right, the columns mirror.
  for (const auto* list : {&_CardPlayPortrait, &_CardPlayLandscape, &_CardCompletePortrait, &_CardCompleteLandscape,
                           &_listDeckPortrait, &_listDeckLandscape})
    _mirror.Add(*list);
  _mirror.Add(_DeckParent);
  _mirror.Add(_Part("skipEffect"));  // the celebration's skip sits over the empty stock, clear of the runs
  _mirror.Apply(PLAY::BoardMirror::LeftHanded());
}

void SPIGamePlayManagerUI::onEnable() {
  // Options and orientation have a flag each because the orientation object may not exist yet. In
  // that case _subscribed stays false and the next enable tries again, without subscribing to the
  // options twice.
  if (!_optionsSubscribed) {
    PlayerOptions::Changed().subscribe(this, &SPIGamePlayManagerUI::OptionChanged);
    _optionsSubscribed = true;
  }
  if (_subscribed) return;
  if (GameResolutionChange* resolution = GameResolutionChange::Instance()) {
    resolution->UpdateResolution.subscribe(this, &SPIGamePlayManagerUI::_UpdateResolution);
    resolution->ChangeGameResolution.subscribe(this, &SPIGamePlayManagerUI::ChangeResolution);
    _subscribed = true;
  }
}

void SPIGamePlayManagerUI::onDisable() {
  PLAY::StopOwnRoutines(*this);
  // The routines have just been stopped, so their handles and the pending sorts are emptied too;
  // otherwise a later enable would find state left over from the earlier run.
  _hintRoutine = _clock = _checkWin = _startGame = {};
  _sortLayer = {};
  _sortPending = {};
  if (_optionsSubscribed) {
    PlayerOptions::Changed().unsubscribe(this, &SPIGamePlayManagerUI::OptionChanged);
    _optionsSubscribed = false;
  }
  // While the application quits, the orientation object is not asked for at all. The options are
  // unsubscribed above this test, so that happens in either case.
  if (!_subscribed || GameResolutionChange::applicationIsQuitting()) return;
  _subscribed = false;
  if (GameResolutionChange* resolution = GameResolutionChange::Instance()) {
    resolution->UpdateResolution.unsubscribe(this, &SPIGamePlayManagerUI::_UpdateResolution);
    resolution->ChangeGameResolution.unsubscribe(this, &SPIGamePlayManagerUI::ChangeResolution);
  }
}

void SPIGamePlayManagerUI::start() {
  _SPIDeckManagerUI = object().getComponent<SPIDeckManagerUI>();
  _SPIDealCard = object().getComponent<SPIDealCard>();
  if (!_SPIDeckManagerUI || !_SPIDealCard) eng::log("SPIGamePlayManagerUI: the stock or deal controller is missing");
  // The template is only there to be copied by CreateCard, so it is parked far off the board.
  if (_Card) _Card->setLocalPosition({10000.0f, 10000.0f});
  SPIDataManager& data = SPIDataManager::Instance();
  // Read before the texts and buttons are updated, since during a replay the score shows N/A and
  // undo is disabled.
  _autoPlay = data.GetAutoPlay();
  data.SetReplaying(_autoPlay);
  // Empties the registry and the undo list before UpdateUndoButton counts the steps and before the
  // game routine is started.
  _model->NewGame();
  if (Hooks.ShowRating) Hooks.ShowRating();
  UpdateScoreCount();
  UpdateHighScoreCount();
  for (const std::vector<Object*>* list : {&_listDeckPortrait, &_listDeckLandscape})
    for (Object* image : *list) image->setSprite(GetSpriteCardBack());
  if (Hooks.UpdateBackGround) Hooks.UpdateBackGround(_currentResolution, data.GetBackGround());
  UpdateUndoButton();
  _startGame = startRoutine(_StartGame(this));
  ChangeResolution(true);
  // Follows ChangeResolution because this call is the one that sets the stored orientation,
  // activates the matching board and hands its placeholders to the model.
  _UpdateResolution(GetResolution());
  startRoutine(_MoveOutScreenPaneBot(this));
}

// The key is read as held, so without the lock BackButton would run on every frame of one press. A
// key held longer than the lock triggers it again.
void SPIGamePlayManagerUI::update() {
  if (!engine().input().backHeld() || _waitTwoSeconds) return;
  startRoutine(_WaitTwoSeconds(this));
  BackButton();
}

eng::Routine SPIGamePlayManagerUI::_WaitTwoSeconds(SPIGamePlayManagerUI* self) {
  self->_waitTwoSeconds = true;
  // The length of the lock is kBackKeyLock, whatever the method's name says.
  co_await eng::waitSeconds(kBackKeyLock);
  self->_waitTwoSeconds = false;
}

eng::Routine SPIGamePlayManagerUI::_MoveOutScreenPaneBot(SPIGamePlayManagerUI* self) {
  co_await eng::waitSeconds(0.11);
  // The orientation is read after the wait, so a turn of the screen in the meantime is taken into
  // account.
  self->_SetBGButton();
  if (self->Hooks.PaneBotShow) self->Hooks.PaneBotShow(self->GetResolution() == Resolution::Landscape, false);
}

// ---- placeholders and pictures

// The screen's bottom edge, raised in portrait by the bottom panel, which stays there (the
// landscape panel slides in over the board only when called and leaves again), and by a margin.
float SPIGamePlayManagerUI::BoardBottom() const {
  constexpr float kMargin = 0.04f;
  // The world's origin is the middle of the view, so the bottom edge lies half a height below
  // zero. A view 10 high gives -4.96, and a portrait panel 200 high at scale 0.005 raises that by
  // 1 to -3.96.
  float bottom = -0.5f * engine().view().worldSize().y + kMargin;
  if (_paneBot && GetResolution() == Resolution::Portrait) bottom += _paneBot->size().y * _paneBot->worldScale().y;
  return bottom;
}

// Measured from the view at each call, while _currentResolution is the stored orientation the
// placeholders are chosen by. The two can differ between a turn of the screen and the call of
// _UpdateResolution.
Resolution SPIGamePlayManagerUI::GetResolution() const {
  const eng::View& view = engine().view();
  return ResolutionOf(static_cast<float>(view.screenWidth()), static_cast<float>(view.screenHeight()));
}

// Gives null when the board has no such placeholder, so callers must test the result.
SPIGamePlayManagerUI::Object* SPIGamePlayManagerUI::GetTransformCardPlay(SPIColumn column) const {
  const auto& list = _currentResolution == Resolution::Landscape ? _CardPlayLandscape : _CardPlayPortrait;
  const auto c = static_cast<std::size_t>(At(column));
  return c < list.size() ? list[c] : nullptr;
}

SPIGamePlayManagerUI::Object* SPIGamePlayManagerUI::GetTransformCardComplete(SPIComplete complete) const {
  const auto& list = _currentResolution == Resolution::Landscape ? _CardCompleteLandscape : _CardCompletePortrait;
  const auto c = static_cast<std::size_t>(complete);
  return c < list.size() ? list[c] : nullptr;
}

// Index 4 is the fixed image of the pile and the one ShowStockImages shows first.
SPIGamePlayManagerUI::Object* SPIGamePlayManagerUI::GetTransformListDeck(int index) const {
  const auto& list = GetListDeck(_currentResolution);
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

std::vector<SPIGamePlayManagerUI::Object*> SPIGamePlayManagerUI::GetCardPlayParents() const {
  std::vector<Object*> parents;
  // A missing placeholder stays in as null, so that entry c still belongs to column c and the list
  // has its full length.
  for (int c = 0; c < kSPIColumnCount; ++c) parents.push_back(GetTransformCardPlay(ColumnAt(c)));
  return parents;
}

// The last card of the column, or the placeholder when the column is empty.
SPIGamePlayManagerUI::Object* SPIGamePlayManagerUI::_GetParent(SPIColumn column) const {
  Object* top = _model->GetLastCardPlay(column);
  return top ? top : GetTransformCardPlay(column);
}

// Suit slot by the card's block of 104, rank by index mod 13 (Ace first), into the pack of
// four pictures per rank.
std::string SPIGamePlayManagerUI::GetSpriteCard(int index) const {
  static constexpr int kRankOffset[13] = {44, 48, 0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40};
  // Index 119 gives suit 1 and rank 119 mod 13 = 2, whose offset is 0, so the picture is 1. An
  // index outside 0 to 415 falls back to suit 0, and the doubled modulo keeps a negative one
  // inside the table: -1 becomes rank 12.
  const int suit = index >= 0 && index < 416 ? index / 104 : 0;
  const int picture = suit + kRankOffset[((index % 13) + 13) % 13];
  return PLAY::CardFaceSprite(picture);
}

// Spider keeps its own card back, apart from the menu's and Klondike's.
std::string SPIGamePlayManagerUI::GetSpriteCardBack() const {
  if (_cardBackSprite.empty()) return {};
  const int index = SPIDataManager::Instance().GetCardBack();
  // A saved choice beyond the list falls back to the first back, so a shorter list in the params
  // still gives a picture.
  if (index >= 0 && index < static_cast<int>(_cardBackSprite.size())) return _cardBackSprite[static_cast<std::size_t>(index)];
  eng::log("SPIGamePlayManagerUI: there is no card back " + std::to_string(index) + "; the first one is shown");
  return _cardBackSprite.front();
}

// The copy is not yet known to the model; it has to be registered before the model can look it up.
// Input starts switched off, and CardCanMove opens the card once it lies movable in a column.
// Without a template the result is null.
SPIGamePlayManagerUI::Object* SPIGamePlayManagerUI::CreateCard(Object* parent) {
  if (!_Card) return nullptr;
  Object& obj = engine().instantiate(*_Card, parent ? parent : &object());
  obj.setLocalPosition({});
  obj.setLocalScale(1.0f);
  obj.setActive(true);
  // The children are hidden on each copy, whatever state the template has them in.
  for (std::size_t i = 0; i < obj.childCount(); ++i) obj.child(i)->setActive(false);
  if (auto* input = obj.getComponent<SPIDragDrop>()) input->Setup(this);
  SPIGamePlayManager::SetCardInput(obj, false);
  return &obj;
}

// Repaints the stock images of both orientations, the stock cards and the face-down cards in the
// columns. Face-up cards keep their faces and completed runs are left alone. An index outside the
// list changes nothing.
void SPIGamePlayManagerUI::_UpdateCardBack(int index) {
  if (index < 0 || index >= static_cast<int>(_cardBackSprite.size())) return;
  const std::string& back = _cardBackSprite[static_cast<std::size_t>(index)];
  for (const std::vector<Object*>* list : {&_listDeckPortrait, &_listDeckLandscape})
    for (Object* image : *list) image->setSprite(back);
  for (int c = 0; c < kSPIColumnCount; ++c)
    for (Object* obj : _model->Column(ColumnAt(c))) {
      const std::optional<SPICard> card = _model->GetCard(obj);
      if (card && !_model->IsFlip(*card)) obj->setSprite(back);
    }
  for (Object* obj : _model->GetCardDeckObjects()) obj->setSprite(back);
}

// ---- texts

void SPIGamePlayManagerUI::_SetText(Object* text, const std::string& value) {
  if (text && text->text()) text->text()->setValue(value);
}

std::string SPIGamePlayManagerUI::GetText(const std::string& which) const {
  // Any name other than score, step or time reads the high score.
  Object* text = which == "score" ? _scoreCount : which == "step" ? _stepCount : which == "time" ? _timeCount : _highScoreCount;
  return text && text->text() ? text->text()->value() : std::string();
}

void SPIGamePlayManagerUI::UpdateStepCount() { _SetText(_stepCount, std::to_string(SPIDataManager::Instance().GetStepCount())); }
void SPIGamePlayManagerUI::UpdateTimeCount() { _SetText(_timeCount, SPIDataManager::Instance().GetFormatTime()); }
void SPIGamePlayManagerUI::UpdateScoreCount() {
  if (_autoPlay) _SetText(_scoreCount, "N/A");
  else _SetText(_scoreCount, std::to_string(SPIDataManager::Instance().GetTotalScore()));
}
// Writes the given number to the text only; the stored score is not changed. A replay shows N/A
// here as well, so neither overload can put a number on the screen.
void SPIGamePlayManagerUI::UpdateScoreCount(int score) {
  _SetText(_scoreCount, _autoPlay ? std::string("N/A") : std::to_string(score));
}
void SPIGamePlayManagerUI::UpdateHighScoreCount() {
  _SetText(_highScoreCount, std::to_string(SPIDataManager::Instance().GetHighScore()));
}

// Must run after each change of the undo list, because the state is worked out from its length
// only at the call. The button's input and its look are set together, so that they cannot
// disagree.
void SPIGamePlayManagerUI::UpdateUndoButton() {
  if (!_undoButton) return;
  const bool on = _model->GetSizeUndo() > 0 && !_autoPlay;
  if (_undoButton->button()) _undoButton->button()->setEnabled(on);
  ButtonMark::SetUsable(_undoButton, on);
}

// Works one way only: nothing in here turns the hint button on again.
void SPIGamePlayManagerUI::_GreyHintForReplay() {
  if (!_hintButton) return;
  if (_hintButton->button()) _hintButton->button()->setEnabled(false);
  ButtonMark::SetUsable(_hintButton, false);
}

// ---- stock images

void SPIGamePlayManagerUI::HideAllDeck() {
  for (const std::vector<Object*>* list : {&_listDeckPortrait, &_listDeckLandscape})
    for (Object* image : *list) image->setActive(false);
}

void SPIGamePlayManagerUI::SetStateListDeck(int index, bool enableButton) {
  // Both orientations get the same state, so a turn of the screen needs no new count of the stock.
  // An index outside a list is passed over.
  for (const std::vector<Object*>* list : {&_listDeckPortrait, &_listDeckLandscape}) {
    if (index < 0 || index >= static_cast<int>(list->size())) continue;
    Object* image = (*list)[static_cast<std::size_t>(index)];
    image->setActive(true);
    if (image->button()) image->button()->setEnabled(enableButton);
  }
}

void SPIGamePlayManagerUI::SetEnableAllListDeck(bool enable) {
  for (const std::vector<Object*>* list : {&_listDeckPortrait, &_listDeckLandscape})
    for (Object* image : *list)
      if (image->button()) image->button()->setEnabled(enable);
}

void SPIGamePlayManagerUI::ShowStockImages(int stockSize, bool enableButton) {
  HideAllDeck();
  // Each started row of ten shows one image, from the fifth down: 50 cards show images 4 to 0, and
  // 30 show 4, 3 and 2. More than five rows give negative indexes, which SetStateListDeck ignores.
  for (int off = 0; off < stockSize; off += kSPIColumnCount) SetStateListDeck(4 - off / kSPIColumnCount, enableButton);
}

// Fans the stock images out from the fifth, which stays put, by flight or at once. A list without
// exactly five images is left as it is.
void SPIGamePlayManagerUI::SortUIDeck(bool move) {
  for (int o = 0; o < 2; ++o) {
    const std::vector<Object*>& list = o == 0 ? _listDeckPortrait : _listDeckLandscape;
    if (list.size() != 5) continue;
    const eng::Vec2 base = list[4]->localPosition();
    for (int i = 0; i < 4; ++i) {
      // Image 0 gets a step of 40 and image 3 a step of 10. Portrait fans sideways, with the
      // direction turned by the mirror, and landscape fans downwards, where left and right play no
      // part.
      const float step = 10.0f * static_cast<float>(4 - i);
      const eng::Vec2 target = o == 0 ? base + eng::Vec2{_mirror.X(step), 0.0f} : base + eng::Vec2{0.0f, -step};
      if (move) engine().tweens().move(*list[static_cast<std::size_t>(i)], target, PLAY::Motion::Card(0.15f));
      else list[static_cast<std::size_t>(i)]->setLocalPosition(target);
    }
  }
}

// ---- back key and orientation

void SPIGamePlayManagerUI::BackButton() {
  // With no popup open the key asks for the exit dialog; otherwise it closes every open popup and
  // shows no dialog.
  PopupManager* popups = PopupManager::Instance();
  if (!popups || !popups->ContainPopupShowing()) {
    if (Hooks.ShowExit) Hooks.ShowExit();
    else eng::log("SPIGamePlayManagerUI: no exit dialog on this screen");
    return;
  }
  PLAY::PlayEffect(Sound::ButtonClick);
  DataGameManager& settings = DataGameManager::Instance();
  // The click is played first, then the sound is off while the popups close, so that they add no
  // sounds of their own. The old setting is kept and must be put back afterwards, or the player's
  // choice would be lost.
  const bool sound = settings.GetSound();
  settings.SetSound(false);
  popups->CloseAllPopupShowing();
  settings.SetSound(sound);
}

void SPIGamePlayManagerUI::_SetBGButton() {
  if (!_BGButton) return;
  const float height = object().size().y;
  // The button covers the full width and half the height, and is measured anew because the size
  // changes with the orientation.
  _BGButton->setSize({object().size().x, height * 0.5f});
}

void SPIGamePlayManagerUI::ChangeResolution(bool value) {
  if (!value) return;
  _SetBGButton();
  const bool landscape = GetResolution() == Resolution::Landscape;
  if (Hooks.PaneBotShow) Hooks.PaneBotShow(landscape, false);
  if (landscape && Hooks.PaneBotRestart) Hooks.PaneBotRestart();
  // A running win effect is skipped before its scale is set for the new orientation.
  if (Hooks.SkipWinEffect) Hooks.SkipWinEffect();
  if (Hooks.UpdateWinEffectScale) Hooks.UpdateWinEffectScale(GetResolution());
  // The offsets follow the orientation stored in the model, which _UpdateResolution sets, not the
  // one just measured from the screen.
  _model->UpdatePositionCard();
  if (Hooks.UpdateBackGround) Hooks.UpdateBackGround(GetResolution(), SPIDataManager::Instance().GetBackGround());
}

void SPIGamePlayManagerUI::_UpdateResolution(Resolution resolution) {
  // The orientation's number serves as an index, so exactly the matching back button and board
  // become active.
  const auto index = static_cast<std::size_t>(resolution);
  for (std::size_t i = 0; i < _listBackButton.size(); ++i) _listBackButton[i]->setActive(i == index);
  for (std::size_t i = 0; i < _parentResolutionCard.size(); ++i) _parentResolutionCard[i]->setActive(i == index);
  _currentResolution = resolution;
  // Must be set before SetParentCardStay, which lays the columns out at once by the spacing of
  // this orientation.
  _model->CurrentResolution = resolution;
  for (Object* image : _listDeckPortrait) {
    const eng::Vec3 s = SPIScaleObject::GetScale(Resolution::Portrait, SPINameUI::Deck1);
    image->setLocalScale({s.x, s.y});
  }
  for (Object* image : _listDeckLandscape) {
    const eng::Vec3 s = SPIScaleObject::GetScale(Resolution::Landscape, SPINameUI::Deck1);
    image->setLocalScale({s.x, s.y});
  }
  // Hangs the column cards and the completed runs on the new board's placeholders. This also stops
  // flights that are under way and puts the cards straight at their resting places.
  _model->SetParentCardStay(resolution == Resolution::Landscape ? _CardPlayLandscape : _CardPlayPortrait);
  _model->SetParentCardComplete(resolution == Resolution::Landscape ? _CardCompleteLandscape : _CardCompletePortrait);
}

// Large indices change how far apart a long column's cards lie; under the left-handed layout,
// resting cards snap to their mirrored places under the mirrored placeholders.
void SPIGamePlayManagerUI::OptionChanged(PlayerOption option, bool) {
  // Every column is laid out again at once, without a flight.
  if (option == PlayerOption::LargeIndices && _model) _model->UpdatePositionCard();
  // When the mirror already matches the option there is nothing to do, and the cards are not
  // disturbed.
  if (option != PlayerOption::LeftHanded || !_model || _mirror.Mirrored() == PLAY::BoardMirror::LeftHanded()) return;
  // A column still shaking from a refused deal ends where it stands first, so that it is mirrored there.
  for (const auto* list : {&_CardPlayPortrait, &_CardPlayLandscape})
    for (Object* column : *list) engine().tweens().stop(*column, true);
  _mirror.Apply(PLAY::BoardMirror::LeftHanded());
  // The orientation stays the same; the call is made because it hangs the cards on the
  // placeholders again, which brings them to the mirrored places.
  _UpdateResolution(_currentResolution);
}

}  // namespace VOK::SPIDER
