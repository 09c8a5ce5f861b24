#pragma once
#include <array>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/SceneObject.h"
#include "layout/Resolution.h"
#include "spider/SPICard.h"
#include "spider_play/SPIColumn.h"
#include "spider_play/SPIUndo.h"

namespace eng {
class Engine;
}

namespace VOK::SPIDER {

class SPIDeckManager;
class SPIDataManager;

// The play model of the Spider screen: every card object with its card, area, column, position
// and face, kept in step with SPIDeckManager and the saved game through the three kinds of play
// (a row dealt, a run moved, a completed run removed), their undo records and their undo; the
// column layout (spacing, draw order, which cards take input, lifting and putting back). What
// is to be animated is announced through the event entries, which the screen's controller fills.
class SPIGamePlayManager {
 public:
  using Object = eng::SceneObject;
  using Objects = std::vector<Object*>;

  SPIGamePlayManager(eng::Engine& engine, SPIDeckManager& deck, SPIDataManager& data);

  // Events.
  std::function<void(SPIColumn column, float time)> SortColumnAfter;
  std::function<void(Object* obj, SPIComplete pile, int layer, float wait, float time)> MoveToComplete;
  std::function<void()> UpdateUndoButton;
  std::function<void()> UpdateScore;
  std::function<void(Object* obj, float scale, float wait, float duration)> ScaleAfter;

  // The surface lifted cards hang on, and the orientation in use.
  Object* Canvas = nullptr;
  Resolution CurrentResolution = Resolution::Portrait;
  bool HavePopupOpening = false;
  // The world height the lowest card may reach (the screen's bottom edge, or the top of a bottom
  // panel that stays); unset, columns are never squeezed to fit.
  std::function<float()> BoardBottom;

  // Registry.
  void NewGame();
  void ResumeGame();
  void AddCardPlay(SPIColumn column, Object* obj);
  void RemoveCardPlay(SPIColumn column, Object* obj);
  void InsertCardDeck(Object* obj);
  void InsertCardDeck(const Objects& objects);
  void RemoveCardDeck(Object* obj);
  void AddCardComplete(Object* obj);
  void RemoveCardComplete(Object* obj);
  void AddObjectCard(Object* obj, SPICard card) { _dictObjectToCard.try_emplace(obj, card); }
  void AddCardObject(SPICard card, Object* obj) { _dictCardToObject.try_emplace(card.Index(), obj); }
  void AddOrChangeCardFlip(SPICard card, bool value) { _dictCardIsFlip[card.Index()] = value; }
  void AddOrChangeObjectArea(Object* obj, SPIArea area) { _dictObjectArea[obj] = area; }
  void AddOrChangeObjectIndex(Object* obj, int index) { _dictObjectIndex[obj] = index; }
  void AddOrChangeObjectColumn(Object* obj, SPIColumn column) { _dictObjectInColumn[obj] = column; }
  void RemoveObjectIndex(Object* obj) { _dictObjectIndex.erase(obj); }
  void RemoveObjectColumn(Object* obj) { _dictObjectInColumn.erase(obj); }
  // Registers a new card object, named "Card<index>": both maps, area, face.
  void Register(Object* obj, SPICard card, SPIArea area, bool faceUp);
  std::optional<SPICard> GetCard(const Object* obj) const;
  Object* GetObject(SPICard card) const;
  bool IsFlip(SPICard card) const;
  bool IsCard(const Object* obj) const { return _dictObjectToCard.count(obj) > 0; }
  bool IsCompleteContain(const Object* obj) const;
  SPIArea GetArea(const Object* obj) const;
  SPIColumn GetColumn(const Object* obj) const;
  int GetPosition(const Object* obj) const;
  int GetSizeCardPlay(SPIColumn column) const { return static_cast<int>(Column(column).size()); }
  Object* GetLastCardPlay(SPIColumn column) const;
  const Objects& Column(SPIColumn column) const { return _CardPlay[static_cast<std::size_t>(At(column))]; }
  const Objects& GetCardDeckObjects() const { return _CardDeck; }
  const Objects& GetCardCompleteObjects() const { return _CardComplete; }
  const Objects& GetCardMoving() const { return _ListObjectMoving; }
  std::vector<SPIUndo>& UndoSteps() { return _listUndoStep; }
  SPIUndo& GetLastUndo() { return _listUndoStep.back(); }
  void RemoveLastStepUndo() {
    if (!_listUndoStep.empty()) _listUndoStep.pop_back();
  }
  int GetSizeUndo() const { return static_cast<int>(_listUndoStep.size()); }
  std::vector<SPICard> CardsOf(const Objects& objects) const;

  // Play.
  bool CanMakeSequence(SPIColumn end, const Objects& objects) const;
  bool CanMakeSequenceSameSuit(SPIColumn end, const Objects& objects) const;
  void ChangeDeckToPlaying(const Objects& parents);
  bool ChangePlayingToPlaying(SPIColumn start, SPIColumn end, const Objects& objectsMove, Object* newParent,
                              Object* oldParent);
  bool CheckToComplete(SPIColumn column);
  void ChangePlayingToComplete(SPIColumn start, const Objects& objectMove);
  bool CheckWin() const { return _CardComplete.size() > 103; }

  // Undo (model side; the controller turns cards back and sends dealt rows home).
  void UndoPlayingToDeck(const SPIUndo& undo);
  void UndoPlayingToPlaying(const SPIUndo& undo);
  void UndoCompleteToPlaying(const SPIUndo& undo);

  // Layout.
  float GetOldDistanceCard(const Object* obj, Resolution resolution) const;
  float GetNewDistanceCard(const Object* obj, Resolution resolution) const;
  float GetLargeIndexDistanceCard(const Object* obj) const;
  // How far below its placeholder the column's top card may lie, in the column's units.
  float ColumnRoom(SPIColumn column, const Object& card) const;
  void UpdatePositionCard(SPIColumn column);
  void UpdatePositionCard();
  void SortLayer(SPIColumn column);
  void CardCanMove(SPIColumn column);
  void MoveLocalTo(Object* obj, eng::Vec2 posEnd, int layer, float time = 0.2f);
  void AddCardMoving(Object* obj);
  void EndCardMove(Object* parent);
  void ClearEndMove();
  void SetParentCardStay(const Objects& listParent);
  void SetParentCardComplete(const Objects& listParent);
  // Drag and tap of a card object together (its input look).
  static void SetCardInput(Object& obj, bool on);
  // Saves the column's cards (face flags untouched).
  void SaveColumn(SPIColumn column);

 private:
  Objects& _Column(SPIColumn column) { return _CardPlay[static_cast<std::size_t>(At(column))]; }
  // Where card i of a run landing on a column that held n cards goes; y is the old top's offset.
  float _LandingSlot(const Object* obj, int i, int n, float y) const;
  // The offset by the compressed rule alone, whatever room the column has.
  float _CompressedDistanceCard(const Object* obj, Resolution resolution) const;
  void _FlyRun(const Objects& run, int n, float y, float baseTime);

  eng::Engine& _engine;
  SPIDeckManager& _deck;
  SPIDataManager& _data;
  std::array<Objects, kSPIColumnCount> _CardPlay;
  Objects _CardDeck;
  Objects _CardComplete;
  std::unordered_map<const Object*, SPICard> _dictObjectToCard;
  std::unordered_map<int, Object*> _dictCardToObject;
  std::unordered_map<int, bool> _dictCardIsFlip;
  std::unordered_map<const Object*, SPIArea> _dictObjectArea;
  std::unordered_map<const Object*, SPIColumn> _dictObjectInColumn;
  std::unordered_map<const Object*, int> _dictObjectIndex;
  Objects _ListObjectMoving;
  Objects _stayParents;  // the column placeholders of the orientation in use
  std::vector<SPIUndo> _listUndoStep;
};

}  // namespace VOK::SPIDER
