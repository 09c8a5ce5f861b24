#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Card.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// The stock and the talon. The stock and talon cards are one list, SOLGamePlayManager::CardInDeck;
// the first _CardCount of them have been turned. A press on the stock turns one card (draw one)
// or three (draw three), a press on the empty stock recycles the talon and counts a pass; the
// last three turned cards are shown fanned and only the top one takes input. Which cards are
// turned is stored beside the saved game and restored when the game is resumed.
// Params: "deckButton" (default "Deck/DeckButton"), "boardDeckImage" ("Deck/BoardDeckImage"),
// "parent" ("Deck"), paths below the controller's object.
class SOLDeckUIManager : public eng::Component {
 public:
  // The fanned talon's x offsets from the stock, newest card first.
  static constexpr float kFanX[3] = {-250.0f, -340.0f, -430.0f};

  SOLDeckUIManager() : SOLDeckUIManager(nlohmann::json::object()) {}
  explicit SOLDeckUIManager(const nlohmann::json& params);

  // Makes the stock card objects from the deck list (once the board state is ready).
  void CreateCards();
  void DeckPress();
  void _RulesOneCard();
  bool CheckOutOfRange();
  bool _CheckOutOfRangeNoCountDeckPass() const;
  void _EnableCard();
  void UpdatePositionCard();
  void UpdateLayerCard();
  void FullFillCardAppear();
  void RemoveCardAppear(eng::SceneObject* obj);
  void AddCardAppear(eng::SceneObject* obj);
  void UndoDeckPress(int cardCount);
  void _UndoDeckPressRuleOne(int cardCount);
  void _UndoDeckPressRulesThree(int cardCount);
  bool HaveCardInDeckCanPlay() const;
  eng::SceneObject* GetObjectCanPlay() const;

  int GetCardCount() const { return _CardCount; }
  eng::SceneObject* GetCardEnable() const { return _cardEnable; }
  eng::SceneObject* GetDeckButton() const { return _DeckButton; }
  eng::SceneObject* GetBoardCardDeck() const { return _BoardDeckImage; }
  eng::SceneObject* GetParentOfCardInDeck() const { return _ParentOfCardInDeck; }
  const std::vector<eng::SceneObject*>& GetListCardAppear() const { return _ListCardAppear; }

 protected:
  void awake() override;
  void start() override;

 private:
  // The x of the fanned card `newest` places below the newest (0) on the board as laid out.
  float FanX(std::size_t newest) const;
  int _DeckButtonLayer() const;
  void _ToggleStock();
  void _FanFromCount(int count);
  void _ThreeCardPress();
  bool _UndoneRecycle(int cardCount) const;
  void _ShowAfterUndo();
  bool _CardFits(const CORE::Card& card) const;
  void _RestoreTalon();
  void _StoreTalon() const;

  std::string _deckButtonPath, _boardDeckImagePath, _parentPath;
  eng::SceneObject* _DeckButton = nullptr;
  eng::SceneObject* _BoardDeckImage = nullptr;
  eng::SceneObject* _ParentOfCardInDeck = nullptr;
  std::vector<eng::SceneObject*> _ListCardAppear;
  int _CardCount = 0;
  eng::SceneObject* _cardEnable = nullptr;
  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
};

}  // namespace VOK::SOLITAIRE
