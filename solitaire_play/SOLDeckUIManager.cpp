/*
 * Runs the stock and the talon from one number: cards of CardInDeck before index _CardCount are
 * turned, the rest are not. CreateCards fills that list and then restores or resets the stored
 * talon, so it has to run before a press is handled. Presses, played cards and undos change the
 * count, rebuild the fan of up to three cards (newest first), choose between stock button and
 * empty-stock image, and store the turned cards again. The last methods tell whether a stock card
 * can be played and which object to touch for it.
 */
#include "solitaire_play/SOLDeckUIManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "solitaire_play/SOLConfig.h"
#include "solitaire_play/SOLDataManager.h"
#include "solitaire_play/SOLDealCard.h"
#include "solitaire_play/SOLDeckManager.h"
#include "solitaire_play/SOLGameLogic.h"
#include "solitaire_play/SOLGamePlayManager.h"
#include "solitaire_play/SOLSound.h"
#include "engine/platform/SaveScope.h"

namespace VOK::SOLITAIRE {

SOLDeckUIManager::SOLDeckUIManager(const nlohmann::json& params)
    : _deckButtonPath(params.value("deckButton", std::string("Deck/DeckButton"))),
      _boardDeckImagePath(params.value("boardDeckImage", std::string("Deck/BoardDeckImage"))),
      _parentPath(params.value("parent", std::string("Deck"))) {}

// The press handlers are added only after all four parts are found, so a press coming through
// these buttons can use the manager without a check.
void SOLDeckUIManager::awake() {
  _SOLGamePlayManager = object().getComponent<SOLGamePlayManager>();
  _DeckButton = object().find(_deckButtonPath);
  _BoardDeckImage = object().find(_boardDeckImagePath);
  _ParentOfCardInDeck = object().find(_parentPath);
  if (!_DeckButton || !_BoardDeckImage || !_ParentOfCardInDeck || !_SOLGamePlayManager) {
    eng::log("SOLDeckUIManager: missing the stock parts below " + object().name());
    return;
  }
  for (eng::SceneObject* press : {_DeckButton, _BoardDeckImage})
    if (press->button()) press->button()->onClick.add([this] { DeckPress(); });
}

void SOLDeckUIManager::start() {
  if (_BoardDeckImage && _BoardDeckImage->childCount() > 0) _BoardDeckImage->child(0)->setActive(false);
}

int SOLDeckUIManager::_DeckButtonLayer() const { return _DeckButton ? _DeckButton->drawOrder() : 600; }

// Objects are appended in deck order, so an index into CardInDeck matches the deck list whose size
// _CardCount is compared with. Draw orders start 100 below the button: with the fallback layer 600
// the first card gets 500, the second 501.
void SOLDeckUIManager::CreateCards() {
  if (!_ParentOfCardInDeck || !_SOLGamePlayManager) return;
  SOLGamePlayManager& manager = *_SOLGamePlayManager;
  SOLDealCard* deal = manager.GetDealCard();
  const SOLDeckManager& deck = SOLDeckManager::Instance();
  for (int i = 0; i < deck.GetSizeCardInDeck() && deal; ++i) {
    const std::optional<CORE::Card> card = deck.GetCardInDeck(i);
    eng::SceneObject* obj = card ? deal->CreateCardObject(*card, *_ParentOfCardInDeck, {}) : nullptr;
    if (!obj) continue;
    obj->setLocalPosition({});
    SOLGamePlayManager::SetCardHandler(*obj, false);
    obj->setDrawOrder(_DeckButtonLayer() - 100 + i);
    deal->SetSpriteCard(obj, card->Index());
    obj->setActive(false);
    manager.CardInDeck.push_back(obj);
    manager.ChangeDictObjectArea(obj, SOLArea::Deck);
  }
  _CardCount = 0;
  _ListCardAppear.clear();
  _ToggleStock();
  // A resumed game gets its talon back; a fresh deal starts the stored talon afresh.
  if (SOLDeckManager::Instance().Resumed()) _RestoreTalon();
  else _StoreTalon();
}

// The talon of a resumed game as it was left; a stored value that cannot be read or does not
// match the stock leaves every card in the stock, as before such values were kept.
void SOLDeckUIManager::_RestoreTalon() {
  const std::string stored = SOLDataManager::Instance().GetTalonTurned();
  const nlohmann::json turned = nlohmann::json::parse(stored, nullptr, false);
  const auto& cards = _SOLGamePlayManager->CardInDeck;
  bool fits = turned.is_array() && turned.size() <= cards.size();
  // The stored list must equal the start of CardInDeck, card by card: with stock indices 5, 17, 30
  // a stored [5,17] gives a count of 2, while [17] fails at the first place. The integer test
  // stands before get<int>, which would throw on a string.
  for (std::size_t i = 0; fits && i < turned.size(); ++i) {
    const std::optional<CORE::Card> card = _SOLGamePlayManager->CardOf(cards[i]);
    fits = turned[i].is_number_integer() && card && turned[i].get<int>() == card->Index();
  }
  if (!fits) {
    eng::log("SOLDeckUIManager: the stored talon " + stored.substr(0, 80) +
             " does not match the stock; every card starts in the stock");
    _StoreTalon();
    return;
  }
  if (turned.empty()) return;
  _CardCount = static_cast<int>(turned.size());
  FullFillCardAppear();
}

// Writes the turned cards oldest first, the order _RestoreTalon checks; a negative count stores an
// empty list.
void SOLDeckUIManager::_StoreTalon() const {
  std::vector<int> turned;
  const auto& cards = _SOLGamePlayManager->CardInDeck;
  for (int i = 0; i < _CardCount && i < static_cast<int>(cards.size()); ++i)
    if (const std::optional<CORE::Card> card = _SOLGamePlayManager->CardOf(cards[static_cast<std::size_t>(i)]))
      turned.push_back(card->Index());
  SOLDataManager::Instance().SetTalonTurned(turned);
}

// Asking has a side effect: a true answer also counts a deck pass. A press calls this once, and
// display code uses _CheckOutOfRangeNoCountDeckPass instead.
bool SOLDeckUIManager::CheckOutOfRange() {
  if (_CardCount < SOLDeckManager::Instance().GetSizeCardInDeck()) return false;
  SOLDataManager::Instance().IncreaseDeckPass();
  return true;
}

bool SOLDeckUIManager::_CheckOutOfRangeNoCountDeckPass() const {
  return _CardCount >= SOLDeckManager::Instance().GetSizeCardInDeck() || _CardCount < 0;
}

void SOLDeckUIManager::_ToggleStock() {
  const bool exhausted = _CheckOutOfRangeNoCountDeckPass();
  if (_DeckButton) _DeckButton->setActive(!exhausted);
  if (_BoardDeckImage) _BoardDeckImage->setActive(exhausted);
}

void SOLDeckUIManager::DeckPress() {
  SOLGamePlayManager& manager = *_SOLGamePlayManager;
  manager.ResetHint();
  manager.ShowLight(nullptr, false);
  if (manager.Hooks.PaneBotShow) manager.Hooks.PaneBotShow(true, true);
  if (SOLDeckManager::Instance().DeckIsNull()) return;
  const eng::SaveScope save;  // the press and its pass count: one commit
  PlayEffect(Sound::Move);
  SOLDataManager::Instance().IncreaseStepCount();
  manager.UpdateStep();
  manager.ResetHinting();
  // The entry holds the count from before the turn, since a recycle sets the count to zero and
  // loses it.
  manager.ListStepUndo.emplace_back(true, _CardCount);
  manager.UpdateUndoButton();
  UpdateLayerCard();
  if (SOLDataManager::Instance().RulesPlaying() == SOLRules::OneCard) _RulesOneCard();
  else _ThreeCardPress();
  _StoreTalon();
}

// Each turned card goes to the front, so the last one turned is the playable one. With 23 cards
// and 21 turned, the loop takes indices 21 and 22, stops at the end and leaves the fan 22, 21; the
// next press finds the count at 23 and recycles.
void SOLDeckUIManager::_ThreeCardPress() {
  auto& cards = _SOLGamePlayManager->CardInDeck;
  if (CheckOutOfRange()) {
    _CardCount = 0;
    _ListCardAppear.clear();
  } else {
    _ListCardAppear.clear();
    for (int n = 0; n < 3 && !_CheckOutOfRangeNoCountDeckPass(); ++n) {
      eng::SceneObject* card = cards[static_cast<std::size_t>(_CardCount)];
      card->setDrawOrder(SOLConfig::SOLLayer::LayerStart + _CardCount);
      _ListCardAppear.insert(_ListCardAppear.begin(), card);
      ++_CardCount;
    }
    _EnableCard();
  }
  UpdatePositionCard();
  _ToggleStock();
}

void SOLDeckUIManager::_RulesOneCard() {
  auto& cards = _SOLGamePlayManager->CardInDeck;
  if (CheckOutOfRange()) {
    _CardCount = 0;
    _ListCardAppear.clear();
    UpdatePositionCard();
  } else {
    eng::SceneObject* card = cards[static_cast<std::size_t>(_CardCount)];
    card->setDrawOrder(SOLConfig::SOLLayer::LayerStart + _CardCount);
    _ListCardAppear.insert(_ListCardAppear.begin(), card);
    if (_ListCardAppear.size() > 3) _ListCardAppear.pop_back();
    UpdatePositionCard();
    ++_CardCount;
    _EnableCard();
  }
  _ToggleStock();
}

// An empty fan returns early and leaves _cardEnable as it was, so a reader has to look at the fan
// too, as GetObjectCanPlay does.
void SOLDeckUIManager::_EnableCard() {
  if (_ListCardAppear.empty()) return;
  for (std::size_t i = 0; i < _ListCardAppear.size(); ++i)
    SOLGamePlayManager::SetCardInput(*_ListCardAppear[i], i == 0);
  _cardEnable = _ListCardAppear.front();
}

// Lays out the whole list from the fan alone, so the fan must be up to date first; the count is
// not read. A card outside the fan is hidden and sent to x 0.
void SOLDeckUIManager::UpdatePositionCard() {
  SOLGamePlayManager& manager = *_SOLGamePlayManager;
  const float time = SOLConfig::SOLMove::TimeCardMove + 0.02f;
  for (eng::SceneObject* card : manager.CardInDeck) {
    const auto fan = std::find(_ListCardAppear.begin(), _ListCardAppear.end(), card);
    const bool shown = fan != _ListCardAppear.end();
    card->setActive(shown);
    const eng::Vec2 to{shown ? FanX(static_cast<std::size_t>(fan - _ListCardAppear.begin())) : 0.0f, 0.0f};
    manager.MoveToParent(card, card->parent(), to, time, card->drawOrder());
  }
}

// On either side an older talon card lies left of the newer one, so that each shows its corner
// index: mirrored, the fan keeps its span beside the stock and only the order within it turns.
float SOLDeckUIManager::FanX(std::size_t newest) const {
  const PLAY::BoardMirror& mirror = _SOLGamePlayManager->Mirror();
  if (!mirror.Mirrored()) return kFanX[newest];
  // The index is counted from the other end of the fan: with three cards the newest takes -430
  // before mirroring, with two it takes -340. It stays inside kFanX because the fan holds at most
  // three cards.
  return mirror.X(kFanX[_ListCardAppear.size() - 1 - newest]);
}

void SOLDeckUIManager::UpdateLayerCard() {
  for (std::size_t i = 0; i < _ListCardAppear.size(); ++i)
    _ListCardAppear[i]->setDrawOrder(_DeckButtonLayer() - 100 - static_cast<int>(i));
}

void SOLDeckUIManager::_FanFromCount(int count) {
  const auto& cards = _SOLGamePlayManager->CardInDeck;
  _ListCardAppear.clear();
  for (int i = count - 1; i >= count - 3 && i >= 0; --i)
    if (i < static_cast<int>(cards.size())) _ListCardAppear.push_back(cards[static_cast<std::size_t>(i)]);
}

void SOLDeckUIManager::FullFillCardAppear() {
  _FanFromCount(_CardCount);
  _ToggleStock();
  UpdatePositionCard();
  UpdateLayerCard();
  _EnableCard();
  _StoreTalon();
}

// The moves call this while SOLDeckManager still lists the card, so _ToggleStock has to compare
// the old count with the old size: 24 turned of 24 stays exhausted, where a count already lowered
// to 23 would bring the stock button back. _StoreTalon needs the lowered count and comes last.
void SOLDeckUIManager::RemoveCardAppear(eng::SceneObject* obj) {
  std::erase(_ListCardAppear, obj);
  if (_cardEnable == obj) _cardEnable = nullptr;
  UpdatePositionCard();
  _ToggleStock();
  --_CardCount;
  _EnableCard();
  _StoreTalon();
}

void SOLDeckUIManager::AddCardAppear(eng::SceneObject* obj) {
  _ListCardAppear.insert(_ListCardAppear.begin(), obj);
  if (_ListCardAppear.size() > 3) _ListCardAppear.pop_back();
  UpdatePositionCard();
  _ToggleStock();
  ++_CardCount;
  _EnableCard();
  _StoreTalon();
}

void SOLDeckUIManager::UndoDeckPress(int cardCount) {
  if (SOLDataManager::Instance().RulesPlaying() == SOLRules::OneCard) _UndoDeckPressRuleOne(cardCount);
  else _UndoDeckPressRulesThree(cardCount);
  UpdateLayerCard();
  _StoreTalon();
}

// A press was a recycle when nothing is turned now and it was made with (nearly) every card turned.
bool SOLDeckUIManager::_UndoneRecycle(int cardCount) const {
  // With 24 cards, a press made at 24 that left the count at 0 passes. The first test matters for
  // tiny stocks: turning a single card from count 0 satisfies 0 > -1, but the count is then 1.
  return _CardCount <= 0 && cardCount > static_cast<int>(_SOLGamePlayManager->CardInDeck.size()) - 2;
}

// Layers are set before positions, because UpdatePositionCard hands each card's current draw order
// on to the move.
void SOLDeckUIManager::_ShowAfterUndo() {
  _ToggleStock();
  UpdateLayerCard();
  UpdatePositionCard();
  _EnableCard();
}

void SOLDeckUIManager::_UndoDeckPressRuleOne(int cardCount) {
  const int n = static_cast<int>(_SOLGamePlayManager->CardInDeck.size());
  _CardCount = _UndoneRecycle(cardCount) ? n : cardCount;
  _FanFromCount(_CardCount);
  _ShowAfterUndo();
}

void SOLDeckUIManager::_UndoDeckPressRulesThree(int cardCount) {
  const auto& cards = _SOLGamePlayManager->CardInDeck;
  const int n = static_cast<int>(cards.size());
  if (_UndoneRecycle(cardCount)) {
    _CardCount = n;
    _ListCardAppear.clear();
    // The last press of a full pass turns just the remainder: 23 cards give a group of 2 (indices
    // 22 and 21), 24 give a full 3. For an empty list the loop does not run.
    const int group = n % 3 == 0 ? 3 : n % 3;
    for (int i = n - 1; i >= n - group && i >= 0; --i) _ListCardAppear.push_back(cards[static_cast<std::size_t>(i)]);
  } else {
    _CardCount = cardCount;
    _FanFromCount(cardCount);
  }
  _ShowAfterUndo();
}

bool SOLDeckUIManager::_CardFits(const CORE::Card& card) const {
  const SOLDeckManager& deck = SOLDeckManager::Instance();
  const SOLGameLogic& logic = _SOLGamePlayManager->GetGameLogic();
  for (int p = 0; p < kCompleteCount; ++p) {
    const auto slot = static_cast<SOLCompletePosition>(p);
    if (deck.ColumnIsNull(slot) ? SOLGameLogic::IsAce(card) : logic.IsStrraightSameSuit(card, slot)) return true;
  }
  for (int c = 0; c < kColumnCount; ++c)
    if (logic.IsStraight(card, static_cast<SOLColumnStay>(c))) return true;
  return false;
}

// Draw one tests the whole list. Draw three counts from the start of the list: 8 cards test
// indices 2 and 5, then 7 as the short last group. Two cards start the loop at index 1; none start
// it at -1, so it does not run, and n > 0 guards back().
bool SOLDeckUIManager::HaveCardInDeckCanPlay() const {
  const std::vector<CORE::Card> cards = SOLDeckManager::Instance().GetListCardInDeck();
  const int n = static_cast<int>(cards.size());
  if (SOLDataManager::Instance().RulesPlaying() == SOLRules::OneCard)
    return std::any_of(cards.begin(), cards.end(), [this](const CORE::Card& c) { return _CardFits(c); });
  for (int i = std::min(2, n - 1); i >= 0 && i < n; i += 3)
    if (_CardFits(cards[static_cast<std::size_t>(i)])) return true;
  return n > 0 && n % 3 != 0 && _CardFits(cards.back());
}

// Prefers the talon's top card if it fits; otherwise gives what a press would land on, the stock
// button or, once that is hidden, the image that recycles.
eng::SceneObject* SOLDeckUIManager::GetObjectCanPlay() const {
  if (!HaveCardInDeckCanPlay()) return nullptr;
  if (!_ListCardAppear.empty() && _cardEnable) {
    const std::optional<CORE::Card> card = _SOLGamePlayManager->CardOf(_cardEnable);
    if (card && _CardFits(*card)) return _cardEnable;
  }
  return _DeckButton && _DeckButton->activeSelf() ? _DeckButton : _BoardDeckImage;
}

}  // namespace VOK::SOLITAIRE
