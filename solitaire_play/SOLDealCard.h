#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Card.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace VOK::SOLITAIRE {

class SOLGamePlayManager;

// Makes the tableau and foundation card objects when a game starts: a fresh deal flies the 28
// cards out of the stock one by one, a resumed game is laid out at once. Also the source of the
// card face pictures and of new card objects. Param "deckPosition": the object new cards start
// on (default "Deck").
class SOLDealCard : public eng::Component {
 public:
  SOLDealCard() : SOLDealCard(nlohmann::json::object()) {}
  explicit SOLDealCard(const nlohmann::json& params);

  // Starts the deal routine.
  void StartGame();
  void AddToLastChild(eng::SceneObject* parent, eng::SceneObject* cardObject, bool move = true, float timeMove = 0.15f);
  void SetSpriteCard(eng::SceneObject* mainObject, int index) const;
  const std::string& GetCardSprite(int index) const;
  static eng::Routine SetSpriteAfter(SOLDealCard* self, eng::ObjectRef obj, int index, float delay = 0.0f);
  // A new card object of the card from the card template under parent at a world position,
  // shown, with its own draw order and the current card back; registered in both directions.
  eng::SceneObject* CreateCardObject(const CORE::Card& card, eng::SceneObject& parent, eng::Vec2 world);
  eng::Vec2 DeckPosition() const;

 protected:
  void awake() override;
  void onDisable() override;
  void start() override;

 private:
  static eng::Routine _Deal(SOLDealCard* self);
  void _DealOne(int row, int column);
  void _LayOutSaved();
  eng::SceneObject* _PlaceInColumn(const CORE::Card& card, int column, bool faceUp);

  std::string _deckPath;
  eng::SceneObject* _DeckPosition = nullptr;
  SOLGamePlayManager* _SOLGamePlayManager = nullptr;
  eng::RoutineHandle _deal;
};

}  // namespace VOK::SOLITAIRE
