#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "layout/Resolution.h"
#include "play/BoardMirror.h"
#include "shell/PlayerOptions.h"
#include "spider_play/SPIColumn.h"
#include "spider_play/SPIGamePlayManager.h"
#include "spider_play/SPIScreenHooks.h"

namespace VOK::SPIDER {

class SPIDeckManagerUI;
class SPIDealCard;

// The controller of the Spider screen: its placeholders, stock images, buttons and texts; the
// start (new deal, resumed game or solution replay); the animations of what the play model
// reports (turns, completed runs flying home, the win); the clock, the idle hint, undo, the back
// key and orientation. Params name the screen's parts by path below the controller's object.
class SPIGamePlayManagerUI : public eng::Component {
 public:
  using Object = eng::SceneObject;
  static constexpr float kBackKeyLock = 0.25f;

  SPIGamePlayManagerUI() : SPIGamePlayManagerUI(nlohmann::json::object()) {}
  explicit SPIGamePlayManagerUI(const nlohmann::json& params);
  ~SPIGamePlayManagerUI() override;

  SPIGamePlayManager& Model() { return *_model; }
  const SPIGamePlayManager& Model() const { return *_model; }
  SPIScreenHooks Hooks;

  // Placeholders of the current orientation.
  Object* GetTransformCardPlay(SPIColumn column) const;
  Object* GetTransformCardComplete(SPIComplete complete) const;
  Object* GetTransformListDeck(int index) const;
  std::vector<Object*> GetCardPlayParents() const;
  Object* _GetParent(SPIColumn column) const;
  Object* GetCardTemplate() const { return _Card; }
  Object* GetDeckParent() const { return _DeckParent; }
  Object* GetUndoButton() const { return _undoButton; }
  Object* GetHintButton() const { return _hintButton; }
  Object* GetLockScreen() const { return _LockScreen; }
  const std::vector<Object*>& GetListDeck(Resolution resolution) const {
    return resolution == Resolution::Landscape ? _listDeckLandscape : _listDeckPortrait;
  }
  SPIDeckManagerUI* DeckUI() const { return _SPIDeckManagerUI; }
  SPIDealCard* DealCard() const { return _SPIDealCard; }
  Resolution GetCurrentResolution() const { return _currentResolution; }
  Resolution GetResolution() const;
  // The world height the lowest card of a column may reach.
  float BoardBottom() const;

  // Pictures.
  std::string GetSpriteCard(int index) const;
  std::string GetSpriteCardBack() const;
  // A new card object from the template under parent, input off.
  Object* CreateCard(Object* parent);

  // Turning and flights.
  void FlipCard(SPIColumn column, float timeWait = 0.0f, float timeFlip = 0.4f);
  void FlipCardAfter(Object* obj, float timeWait = 0.0f, float time = 0.4f);
  void SetSpriteAfter(Object* obj, const std::string& sprite, float timeWait = 0.2f);
  void HideAfter(Object* obj, float time);
  void SortLayerColumnAfter(SPIColumn column, float time);
  void StopSortLayer(SPIColumn column);
  void StopSortLayer();
  void ScaleAfter(Object* obj, float scale, float timeWait, float timeScale);
  void MoveTo(Object* obj, SPIComplete complete, int layer, float timeWait, float time = 0.2f);
  void MoveTo(Object* obj, Object* parent, eng::Vec2 position, int layer, float timeWait, float timeMove);
  void EffectComplete(eng::Vec2 position);
  void StartCheckWin(float time = 1.0f);
  bool _CheckWin();

  // Clock and texts.
  void StartTimeCount();
  void StopTimeCount();
  void UpdateStepCount();
  void UpdateTimeCount();
  void UpdateScoreCount();
  void UpdateScoreCount(int score);
  void UpdateHighScoreCount();
  void UpdateUndoButton();
  std::string GetText(const std::string& which) const;

  // Stock images.
  void HideAllDeck();
  void SetStateListDeck(int index, bool enableButton = true);
  void SetEnableAllListDeck(bool enable);
  void SortUIDeck(bool move = true);
  // Shows one image per remaining row of ten, buttons as given.
  void ShowStockImages(int stockSize, bool enableButton);

  // Back key, orientation, hint, undo.
  void BackButton();
  void ChangeResolution(bool value);
  void _UpdateResolution(Resolution resolution);
  // A player option changed: large indices and the left-handed layout re-lay the board at once.
  void OptionChanged(PlayerOption option, bool on);
  const PLAY::BoardMirror& Mirror() const { return _mirror; }
  void Hint(bool sound = true);
  void ResetHint();
  void ResetHintUI(float time = 30.0f);
  const std::vector<Object*>& GetHinting() const { return _objectHinting; }
  // Whether the last hint shown was the winning line's first move (the heuristic's choice lost).
  bool LastHintFromLine() const { return _lastHintFromLine; }
  void Undo();
  bool IsAutoPlay() const { return _autoPlay; }
  // The game in play goes on under the replay's rules (score "N/A", no undo, hint, clock or
  // statistics, the board locked): a line is about to be played from the position on the board.
  void ReplayFromHere();
  bool HadWon() const { return _hadWon; }
  bool IsStarting() const { return static_cast<bool>(_startGame); }
  void _UpdateCardBack(int index);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;
  void update() override;

 private:
  Object* _Part(const std::string& key) const;
  std::vector<Object*> _Parts(const std::string& key) const;
  void _FindParts();
  void _BindButtons();
  void _SetText(Object* text, const std::string& value);
  // A line plays by itself: HINT takes no taps and is drawn grey with its icon and label.
  void _GreyHintForReplay();
  void _SetBGButton();
  void _InitCardComplete();
  void _FinishSavedWin();
  void _ShowHighlight(Object* obj, bool on, float scale);
  // Lights the winning line's first move in place of the heuristic's choice (its column, -1 the
  // stock) when the hint rule says so; false when the heuristic's choice stands.
  bool _HintFromLine(int column);
  void _LightRun(const std::vector<Object*>& run);
  void _LightStock();
  void _SendRowHome(const SPIUndo& undo, bool belowCompletion);
  void _UndoRecord(const SPIUndo& undo, bool turnBack);

  static eng::Routine _StartGame(SPIGamePlayManagerUI* self);
  static eng::Routine _FlipCardAfter(SPIGamePlayManagerUI* self, eng::ObjectRef obj, float timeWait, float time);
  static eng::Routine _SetSpriteAfter(eng::ObjectRef obj, std::string sprite, float timeWait);
  static eng::Routine _HideAfter(eng::ObjectRef obj, float time);
  static eng::Routine _CardCanMoveAfter(SPIGamePlayManagerUI* self, SPIColumn column, float time);
  static eng::Routine _SortColumnAfter(SPIGamePlayManagerUI* self, SPIColumn column, float time);
  static eng::Routine _ScaleAfter(SPIGamePlayManagerUI* self, eng::ObjectRef obj, float scale, float wait, float time);
  static eng::Routine _MoveAfter(SPIGamePlayManagerUI* self, eng::ObjectRef obj, SPIComplete complete, int layer,
                                 float timeWait, float time);
  static eng::Routine _MoveTo(SPIGamePlayManagerUI* self, eng::ObjectRef obj, eng::ObjectRef parent, eng::Vec2 position,
                              int layer, float timeWait, float timeMove);
  static eng::Routine _CheckWinAfter(SPIGamePlayManagerUI* self, float time);
  static eng::Routine _TimeCount(SPIGamePlayManagerUI* self);
  static eng::Routine _HintAfter(SPIGamePlayManagerUI* self, float timeWait);
  static eng::Routine _WaitTwoSeconds(SPIGamePlayManagerUI* self);
  static eng::Routine _MoveOutScreenPaneBot(SPIGamePlayManagerUI* self);
  static eng::Routine _DestroyAfter(eng::ObjectRef obj, float time);

  nlohmann::json _paths;
  std::unique_ptr<SPIGamePlayManager> _model;

  std::vector<Object*> _parentResolutionCard;
  std::vector<Object*> _CardPlayPortrait, _CardPlayLandscape;
  std::vector<Object*> _CardCompletePortrait, _CardCompleteLandscape;
  std::vector<Object*> _listDeckPortrait, _listDeckLandscape;
  std::vector<std::string> _cardBackSprite;
  Object* _Card = nullptr;
  Object* _DeckParent = nullptr;
  Object* _lightBorderCard = nullptr;
  Object* _undoButton = nullptr;
  Object* _hintButton = nullptr;
  Object* _newGameButton = nullptr;
  std::vector<Object*> _listBackButton;
  Object* _stepCount = nullptr;
  Object* _timeCount = nullptr;
  Object* _highScoreCount = nullptr;
  Object* _scoreCount = nullptr;
  Object* _LockScreen = nullptr;
  Object* _BGButton = nullptr;
  Object* _paneBot = nullptr;
  SPIDeckManagerUI* _SPIDeckManagerUI = nullptr;
  SPIDealCard* _SPIDealCard = nullptr;

  bool _autoPlay = false;
  bool _hadWon = false;
  Resolution _currentResolution = Resolution::Portrait;
  bool _waitTwoSeconds = false;
  bool _subscribed = false;
  bool _optionsSubscribed = false;
  PLAY::BoardMirror _mirror;
  bool _hintStarted = false;
  bool _lastHintFromLine = false;
  eng::RoutineHandle _hintRoutine, _clock, _checkWin, _startGame;
  std::array<eng::RoutineHandle, kSPIColumnCount> _sortLayer{};
  std::array<bool, kSPIColumnCount> _sortPending{};
  std::vector<Object*> _objectHinting, _lastHint;
  std::vector<int> _hintedDeck;
};

}  // namespace VOK::SPIDER
