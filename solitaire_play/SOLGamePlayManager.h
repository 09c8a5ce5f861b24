#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Card.h"
#include "engine/math/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "layout/Resolution.h"
#include "solitaire_play/SOLArea.h"
#include "solitaire_play/SOLColumnStay.h"
#include "solitaire_play/SOLCompletePosition.h"
#include "solitaire_play/SOLScreenHooks.h"
#include "solitaire_play/SOLUndo.h"

namespace VOK::SOLITAIRE {

class SOLDealCard;
class SOLDeckUIManager;
class SOLDragDropCard;
class SOLFlipCard;
class SOLGameLogic;

// The controller of the Klondike game screen. It links every card object to its card and keeps
// the per-area object lists (seven columns, four foundations, the stock and talon) in step with
// the board lists of SOLDeckManager and the saved game; it moves, lifts and sorts card objects,
// runs the clock and the score displays, and carries the screen flow: start, resume, fresh deal,
// win test, back key and orientation changes.
// Params name the screen's parts by path below the controller's object (defaults in
// SOLGamePlayManager.cpp).
class SOLGamePlayManager : public eng::Component {
 public:
  using Object = eng::SceneObject;

  SOLGamePlayManager() : SOLGamePlayManager(nlohmann::json::object()) {}
  explicit SOLGamePlayManager(const nlohmann::json& params);
  ~SOLGamePlayManager() override;

  // Object lists, bottom card first, and the dictionaries between cards and card objects.
  std::vector<std::vector<Object*>> CardStay;
  std::vector<std::vector<Object*>> CardComplete;
  std::vector<Object*> CardInDeck;
  std::unordered_map<int, bool> DictCardIsFlip;  // by card index
  std::unordered_map<int, Object*> DictCardToObject;
  std::unordered_map<const Object*, CORE::Card> DictObjectToCard;
  std::unordered_map<const Object*, SOLColumnStay> DictObjectInPlaying;
  std::unordered_map<const Object*, int> DictObjectIndex;
  std::unordered_map<const Object*, SOLCompletePosition> DictObjectInComplete;
  std::unordered_map<const Object*, SOLArea> DictObjectArea;
  std::vector<SOLUndo> ListStepUndo;
  // Filled by the screen's other controllers (panel, dialogs, hint, replay, celebration).
  SOLScreenHooks Hooks;

  // Queries.
  Object* GetLastObjectInCardStay(SOLColumnStay column) const;
  Object* GetLastObjectInComplete(SOLCompletePosition position) const;
  Object* GetParentCardStay(SOLColumnStay column) const;
  Object* GetParentCardComplete(SOLCompletePosition position) const;
  SOLCompletePosition GetObjectCompletePosition(const Object* obj) const;
  Object* GetPreviousOfObject(const Object* obj) const;
  bool ObjectIsFlip(const Object* obj) const;
  bool IsLastObject(const Object* obj) const;
  bool InPlaying(const Object* obj) const;
  float GetDistance(const Object* obj) const;
  int GetCountStep() const { return static_cast<int>(ListStepUndo.size()); }
  const SOLUndo* GetLastStep() const { return ListStepUndo.empty() ? nullptr : &ListStepUndo.back(); }
  const std::vector<Object*>& GetCardMoving() const { return _ListObjectMove; }
  bool IsMoving(const Object* obj) const;
  Resolution GetResolution() const;
  std::string GetCardBack() const;
  // Lenient lookups: the card of a card object, its area, whether a card is face up, and the
  // run from a tableau card to the top of its column.
  std::optional<CORE::Card> CardOf(const Object* obj) const;
  std::optional<SOLArea> AreaOf(const Object* obj) const;
  bool CardIsFlip(const CORE::Card& card) const;
  std::vector<Object*> GetRunFrom(const Object* obj, SOLColumnStay column) const;
  // The placeholder of the orientation shown now that stands where obj stands in its board (obj
  // itself when it is no placeholder of the other board).
  Object* InShownBoard(Object* obj) const;
  // The objects every move group is lifted into, and where new card objects are made.
  Object& GetRootLayer() const;

  // Dictionary and list upkeep.
  void ChangeDictObjectArea(const Object* obj, SOLArea area) { DictObjectArea[obj] = area; }
  void ChangeDictObjectPlaying(const Object* obj, SOLColumnStay column) { DictObjectInPlaying[obj] = column; }
  void ChangeDictObjectComplete(const Object* obj, SOLCompletePosition p) { DictObjectInComplete[obj] = p; }
  void ChangeDictObjectIndex(const Object* obj, int index) { DictObjectIndex[obj] = index; }
  void ChangeDictCardFlip(const CORE::Card& card, bool flip);
  void AddObjectToCardStay(SOLColumnStay column, Object* obj);
  void AddObjectToComplete(SOLCompletePosition position, Object* obj);
  void RemoveObjectCardStay(SOLColumnStay column, Object* obj);
  void RemoveObjectComplete(SOLCompletePosition position, Object* obj);
  void RemoveCardInDeck(Object* obj);
  void InsertCardInDeck(int positionInDeck, Object* obj);
  // Registers a new card object of the card in both directions.
  void RegisterCard(Object* obj, const CORE::Card& card);

  // Area changes, object side only (ChangeColumnObjectCardStay also moves the board lists).
  void ChangePlayingObjectToComplete(Object* obj, SOLColumnStay now, SOLCompletePosition position);
  void ChangeDeckObjectToPlaying(Object* obj, SOLColumnStay endColumn);
  void ChangeDeckObjectToComplete(Object* obj, SOLCompletePosition endPosition);
  void ChangeCompleteObjectToPlaying(Object* obj, SOLCompletePosition position, SOLColumnStay later);
  void ChangeCompleteObjectToComplete(Object* obj, SOLCompletePosition begin, SOLCompletePosition end);
  void ChangePlayingObjectToDeck(Object* obj, SOLColumnStay now, int positionInDeck);
  void ChangeCompleteObjectToDeck(Object* obj, SOLCompletePosition position, int positionInDeck);
  std::vector<Object*> ChangeColumnObjectCardStay(Object* obj, SOLColumnStay oldColumn, SOLColumnStay newColumn);
  void UpdateScale(SOLColumnStay column);

  // Moving card objects, draw order and effects.
  void AddCardMove(Object* obj);
  void MoveToParent(Object* obj, Object* parent, eng::Vec2 pos, float time = 0.2f, int layer = 550);
  void EndCardMove(Object* parent);
  void _ChangeParent(Object* mainObject, Object* parentObject, SOLArea area, const SOLUndo* step);
  void ClearObjectMove();
  void SortLayer(SOLColumnStay column);
  void SortLayer(SOLCompletePosition position);
  void SortLayerAfter(SOLColumnStay column, float time);
  void SortLayerAfter(SOLCompletePosition position, float time);
  void StopSortLayer(SOLColumnStay column);
  void FlipCardToShow(Object* obj, int indexSprite, float time = 0.4f);
  void EffectComplete(SOLCompletePosition position);
  void UpdateDeck();
  void _UpdateCardBack(int index);
  // Card input: tap button, input handler and hit testing together.
  static void SetCardInput(Object& obj, bool on);
  static void SetCardHandler(Object& obj, bool on);

  // Hint highlight: light or unlight one object (null: the current hint), drop the hint, and
  // drop it and restart the idle countdown.
  void ShowLight(Object* mainObject, bool value);
  void ResetHinting();
  void ResetHint();
  // The undo button takes input and is white while there is a step to take back, else grey.
  void UpdateUndoButton();
  // Takes back the last move or stock press in all three records, with its points.
  void Undo();
  // The current hint: the object pointed at and the tableau cards lit with it.
  Object* GetObjectHinting() const { return _ObjectHinting; }
  void SetObjectHinting(Object* obj) { _ObjectHinting = obj; }
  const std::vector<Object*>& GetListObjectHint() const { return _listObjectHint; }
  void AddObjectHint(Object* obj) { _listObjectHint.push_back(obj); }
  // Shows the auto-complete button when the stock is empty and every tableau card is face up.
  void CheckAutoDone();

  // Score, steps and clock.
  void StartTimeCount();
  void StopTimeCount();
  void UpdateScore();
  void UpdateScore(int score);
  void UpdateStep();
  void UpdateTime();
  void UpdateHighScore();

  // Screen flow.
  static eng::Routine _StartGame(SOLGamePlayManager* self);
  void NewGame();
  bool CheckWin();
  void BackButton();
  void UpdateResolution(Resolution resolution);
  void ChangeResolution(bool value);
  bool IsWin() const { return _isWin; }
  bool IsAutoPlay() const { return _autoPlay; }
  // The game in play goes on under the replay's rules (score "N/A", no undo, hint or statistics):
  // the solver is about to play its line from the position on the board.
  void ReplayFromHere();
  bool IsBoardLocked() const;
  void SetBoardLocked(bool locked);
  Resolution GetCurrentResolution() const { return _currentResolution; }

  // Sibling controllers.
  SOLDealCard* GetDealCard() const { return _SOLDealCard; }
  SOLDeckUIManager* GetDeckUIManager() const { return _SOLDeckUIManager; }
  SOLFlipCard* GetFlipCard() const { return _SOLFlipCard; }
  SOLGameLogic& GetGameLogic() const { return *_SOLGameLogic; }
  // The input handler the solution replay drives (it calls ChangeArea on it).
  SOLDragDropCard* GetReplayDragDrop() const { return _SOLDragDropCard; }
  Object* GetCardTemplate() const { return _cardTemplate; }
  Object* GetAutoDoneButton() const { return _AutoDoneButton; }
  Object* GetUndoButton() const { return _undoButton; }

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
  void _FindSiblings();
  void _RegisterPlaceholders();
  void _BindButtons();
  void _SetText(Object* text, const std::string& value);
  void _SetBGButton();
  static eng::Routine _OffCanvasAfter(SOLGamePlayManager* self, eng::ObjectRef obj, float time);
  static eng::Routine _SortColumnAfter(SOLGamePlayManager* self, SOLColumnStay column, float time);
  static eng::Routine _SortCompleteAfter(SOLGamePlayManager* self, SOLCompletePosition position, float time);
  static eng::Routine _DestroyAfter(eng::ObjectRef obj, float time);
  static eng::Routine _TimeCount(SOLGamePlayManager* self);
  static eng::Routine _WaitTwoSeconds(SOLGamePlayManager* self);
  static eng::Routine _ShowPaneAfterStart(SOLGamePlayManager* self);
  void _ReparentAll();
  void _PutBackDrags();
  // The six ways back of an undone card move; each moves mainObject from its place now to the
  // place it came from, area being the area it returns to.
  void _UndoPlayingToPlaying(Object* mainObject, SOLColumnStay oldColumn, SOLColumnStay newColumn, SOLArea area);
  void _UndoPlayingToComplete(Object* mainObject, SOLColumnStay columnStay, SOLCompletePosition position, SOLArea area);
  void _UndoPlayingToDeck(Object* mainObject, SOLColumnStay columnStay, int positionInDeck, SOLArea area);
  void _UndoCompleteToPlaying(Object* mainObject, SOLCompletePosition position, SOLColumnStay columnStay, SOLArea area);
  void _UndoCompleteToComplete(Object* mainObject, SOLCompletePosition begin, SOLCompletePosition end, SOLArea area);
  void _UndoCompleteToDeck(Object* mainObject, SOLCompletePosition position, int positionInDeck, SOLArea area);
  void _UndoCardMove(const SOLUndo& step);
  void _RestoreFace(const SOLUndo& step);
  Object* _UndoParent(const SOLUndo& step) const;
  void _LeaveToMenu();

  nlohmann::json _paths;

  // Screen parts.
  Object* _ScoreText = nullptr;
  Object* _CountStepText = nullptr;
  Object* _TimeCountText = nullptr;
  Object* _HighScoreText = nullptr;
  Object* _AutoDoneButton = nullptr;
  Object* _undoButton = nullptr;
  Object* _newGameButton = nullptr;
  std::vector<Object*> _listBackButton;
  std::vector<Object*> _parentResolutionCard;
  std::vector<std::string> _CardBack;
  Object* _deck = nullptr;
  Object* _LockScreen = nullptr;
  Object* _BGButton = nullptr;
  Object* _lightBorderCard = nullptr;
  Object* _parentLightCard = nullptr;
  Object* _cardTemplate = nullptr;
  std::vector<Object*> _CardStayPortraitUI, _CardStayLandscapeUI;
  std::vector<Object*> _CardCompletePortraitUI, _CardCompleteLandscapeUI;

  // Sibling controllers.
  SOLDealCard* _SOLDealCard = nullptr;
  SOLDeckUIManager* _SOLDeckUIManager = nullptr;
  SOLFlipCard* _SOLFlipCard = nullptr;
  SOLDragDropCard* _SOLDragDropCard = nullptr;
  std::unique_ptr<SOLGameLogic> _SOLGameLogic;

  // State.
  std::vector<Object*> _ListObjectMove;
  std::vector<Object*> _listObjectHint;
  Object* _ObjectHinting = nullptr;
  std::array<eng::RoutineHandle, kColumnCount> _sortLayerColumn{};
  std::array<eng::RoutineHandle, kCompleteCount> _sortLayerComplete{};
  bool _isWin = false;
  bool _autoPlay = false;
  bool _waitTwoSeconds = false;
  Resolution _currentResolution = Resolution::Portrait;
  eng::RoutineHandle _timeCount;
  eng::RoutineHandle _startGame;
  bool _subscribed = false;
};

}  // namespace VOK::SOLITAIRE
