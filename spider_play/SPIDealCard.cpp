/*
 * Builds the card objects of the ten columns from the deck manager's lists and registers them with
 * the play model. A new game runs as a timed routine that deals card by card, then turns up the
 * top cards, saves the board and unlocks the controls; a resumed game is laid out in one go from
 * the saved faces. Both routines share the _deal handle, which is set while one is running and
 * which they clear at their end.
 */
#include "spider_play/SPIDealCard.h"

#include "engine/Engine.h"
#include "engine/platform/SaveScope.h"
#include "engine/routine/Wait.h"
#include "play/Motion.h"
#include "play/PlaySound.h"
#include "play/StopRoutines.h"
#include "spider_play/SPIConfig.h"
#include "spider_play/SPIDataManager.h"
#include "spider_play/SPIDeckManager.h"
#include "spider_play/SPIGamePlayManagerUI.h"

namespace VOK::SPIDER {

void SPIDealCard::awake() { _SPIGamePlayManagerUI = object().getComponent<SPIGamePlayManagerUI>(); }

// Stopped routines never reach their own last line, so the handle is cleared here; otherwise
// IsDealing would go on reporting a deal.
void SPIDealCard::onDisable() {
  PLAY::StopOwnRoutines(*this);
  _deal = {};
}

// An earlier deal is stopped first, so that two routines never add cards to the same columns.
void SPIDealCard::NewGame() {
  stopRoutine(_deal);
  if (_SPIGamePlayManagerUI) _deal = startRoutine(_NewGame(this));
}

void SPIDealCard::ResumeGame() {
  stopRoutine(_deal);
  if (_SPIGamePlayManagerUI) _deal = startRoutine(_ResumeGame(this));
}

void SPIDealCard::_DealOne(int r) {
  SPIGamePlayManagerUI& ui = *_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  // Cards go out in rounds across the columns: r = 43 is the fourth column (43 % 10 = 3) at
  // position 4, its fifth card.
  const SPIColumn c = ColumnAt(r % kSPIColumnCount);
  const int p = r / kSPIColumnCount;
  const std::optional<SPICard> card = SPIDeckManager::Instance().GetCardPlay(c, p);
  if (!card) return;
  PLAY::PlayEffect(Sound::Deal);
  eng::SceneObject* parent = ui.GetTransformCardPlay(c);
  eng::SceneObject* obj = ui.CreateCard(parent);
  if (!obj) return;
  // The object is already a child of its column, but starts at the world position of the first
  // stock image, so the tween below, which works toward an offset in the column, shows it flying
  // from the stock.
  if (eng::SceneObject* image = ui.GetTransformListDeck(0)) obj->setWorldPosition(image->worldPosition());
  obj->setDrawOrder(SPIConfig::SPILayer::layerDeal + r);
  model.AddCardPlay(c, obj);
  // The index is taken after AddCardPlay, when the size already includes this card.
  model.AddOrChangeObjectIndex(obj, model.GetSizeCardPlay(c) - 1);
  model.AddOrChangeObjectColumn(obj, c);
  model.Register(obj, *card, SPIArea::Playing, false);
  const float target = model.GetOldDistanceCard(obj, ui.GetCurrentResolution());
  obj->setSprite(ui.GetSpriteCardBack());
  obj->setLocalScale(1.0f);
  // Of 54 cards the last ten, r = 44 to 53, end up on top: 44 to 49 in columns five to ten, 50 to
  // 53 in the first four. They are turned up, with the face shown just before the flight ends
  // (0.14 against 0.15).
  if (r > 43) {
    model.AddOrChangeCardFlip(*card, true);
    startRoutine(_SetSpriteObjectAfter(this, obj->ref(), card->Index(), PLAY::Motion::Card(0.14f)));
  }
  engine().tweens().move(*obj, {0.0f, target}, PLAY::Motion::Card(0.15f));
}

// The hint button and the stock stay disabled until all cards are down and stored, so the player
// cannot act on half-dealt columns.
eng::Routine SPIDealCard::_NewGame(SPIDealCard* self) {
  SPIGamePlayManagerUI& ui = *self->_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  SPIDataManager& data = SPIDataManager::Instance();
  SPIDeckManager& deck = SPIDeckManager::Instance();
  if (eng::SceneObject* hint = ui.GetHintButton(); hint && hint->button()) hint->button()->setEnabled(false);
  ui.SetEnableAllListDeck(false);
  int dealt = 0;
  for (int c = 0; c < kSPIColumnCount; ++c) dealt += deck.GetSizeCardPlay(ColumnAt(c));
  for (int r = 0; r < dealt; ++r) {
    self->_DealOne(r);
    co_await eng::waitSeconds(PLAY::Motion::Card(kDealGap));
  }
  ui.SortUIDeck(true);
  for (int c = 0; c < kSPIColumnCount; ++c) {
    const SPIColumn column = ColumnAt(c);
    model.SortLayer(column);
    // Marks the top card by the deck's own list, before CardCanMove and the save below read the
    // faces.
    if (const std::optional<SPICard> top = deck.GetLastCardPlay(column)) model.AddOrChangeCardFlip(*top, true);
    model.CardCanMove(column);
  }
  {
    const eng::SaveScope save;  // the dealt columns, the stock and the completed runs: one commit
    std::vector<std::vector<SPICard>> columns(deck.GetCardPlay().begin(), deck.GetCardPlay().end());
    data.SetCardPlayingGameSave(columns, [&model](SPICard card) { return model.IsFlip(card); });
    data.SetCardDeckGameSave(deck.GetAllCardDeck());
    data.SetCardCompleteGameSave(deck.GetCardComplete());
  }
  ui.SetEnableAllListDeck(true);
  co_await eng::waitSeconds(kDealGap);
  if (eng::SceneObject* hint = ui.GetHintButton(); hint && hint->button() && !ui.IsAutoPlay()) hint->button()->setEnabled(true);
  ui.StartTimeCount();
  // Set only after the columns, stock and runs have been stored, so the flag does not announce a
  // board that is still being dealt.
  data.SetSaved(true);
  self->_deal = {};
}

eng::Routine SPIDealCard::_SetSpriteObjectAfter(SPIDealCard* self, eng::ObjectRef ref, int index, float time) {
  co_await eng::waitSeconds(time);
  // The card may have been destroyed during the wait, so it is held by reference and looked up
  // again.
  eng::SceneObject* obj = ref.get();
  if (!obj) co_return;
  self->_SPIGamePlayManagerUI->FlipCardAfter(obj, 0.0f, 0.2f);
  obj->setSprite(self->_SPIGamePlayManagerUI->GetSpriteCard(index));
}

eng::Routine SPIDealCard::_ResumeGame(SPIDealCard* self) {
  co_await eng::nextFrame();
  SPIGamePlayManagerUI& ui = *self->_SPIGamePlayManagerUI;
  SPIGamePlayManager& model = ui.Model();
  SPIDataManager& data = SPIDataManager::Instance();
  SPIDeckManager& deck = SPIDeckManager::Instance();
  for (int c = 0; c < kSPIColumnCount; ++c) {
    const SPIColumn column = ColumnAt(c);
    const std::vector<SPICard>& cards = deck.GetCardPlay(column);
    for (int p = 0; p < static_cast<int>(cards.size()); ++p) {
      const SPICard card = cards[static_cast<std::size_t>(p)];
      eng::SceneObject* obj = ui.CreateCard(ui.GetTransformCardPlay(column));
      if (!obj) co_return;
      model.AddCardPlay(column, obj);
      model.AddOrChangeObjectIndex(obj, p);
      model.AddOrChangeObjectColumn(obj, column);
      // The deck gives the cards and their order, the saved game their faces.
      const bool faceUp = data.GetFlipGameSave(card);
      model.Register(obj, card, SPIArea::Playing, faceUp);
      obj->setSprite(faceUp ? ui.GetSpriteCard(card.Index()) : ui.GetSpriteCardBack());
      obj->setDrawOrder(SPIConfig::SPILayer::layerCardStart + p);
    }
  }
  // Runs after every column is filled, since both calls work on a whole column.
  for (int c = 0; c < kSPIColumnCount; ++c) {
    model.CardCanMove(ColumnAt(c));
    model.UpdatePositionCard(ColumnAt(c));
  }
  ui.ShowStockImages(deck.GetSizeDeck(), true);
  ui.SortUIDeck(false);
  self->_deal = {};
}

}  // namespace VOK::SPIDER
