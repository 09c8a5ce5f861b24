/*
 * Runs a carousel in which each slot has its own coroutine: it pulses the icon, starts the slot's
 * next pulse and swaps in another game. The slots share _indexShowing, the game each one shows,
 * and _indexQueue, the games waiting; the two never overlap, so no game is on show twice. awake()
 * finds the slots and the icon group, and start() needs both to fill the slots and begin pulsing.
 */
#include "web/MoreGame.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "shell/GameConfig.h"
#include "shell/MainMenu.h"
#include "web/PromoteLink.h"

namespace VOK::CORE {
namespace {

// Indexed by the value of NameMoreGame, so the order must follow the enum.
constexpr const char* kDisplayNames[kNameMoreGameCount] = {"FreeCell", "Pyramid", "TriPeaks",
                                                             "Golf",     "Mahjong", "Hearts"};

nlohmann::json DefaultSlots() {
  nlohmann::json slots = nlohmann::json::array();
  for (int i = 0; i < MoreGame::kSlotCount; ++i) {
    const std::string slot = "Window/Panel/Slot" + std::to_string(i) + "/";
    slots.push_back({{"icon", slot + "Icon"}, {"download", slot + "Download"}, {"name", slot + "Name"}});
  }
  return slots;
}

}  // namespace

MoreGame::MoreGame(const nlohmann::json& params)
    : PopupBase(params),
      _iconsPath(params.value("icons", std::string("Window/Panel/Icons"))),
      _menuPath(params.value("menu", std::string())) {
  // Each entry must have all three keys, as at() throws on a missing one.
  for (const auto& slot : params.value("slots", DefaultSlots())) {
    _slotPaths.push_back({slot.at("icon").get<std::string>(), slot.at("download").get<std::string>(),
                          slot.at("name").get<std::string>()});
  }
  const auto& links = GameConfig::KEY_LINK::KEY_LINK_MORE_GAME();
  for (int game = 0; game < kNameMoreGameCount; ++game) {
    const auto name = static_cast<NameMoreGame>(game);
    _dictNameGame[name] = kDisplayNames[game];
    // A link list shorter than the games gives the rest an empty address, which PromoteLink::Open
    // logs and does not open.
    _dictLinkGame[name] = static_cast<std::size_t>(game) < links.size() ? links[static_cast<std::size_t>(game)] : "";
  }
}

void MoreGame::awake() {
  PopupBase::awake();
  _MoreGamePopup = FindPanel();
  HidePanel(_MoreGamePopup);
  FindSlots();
  _iconGroup = Part(_iconsPath);
}

// A slot is used only when all three of its parts are there.
void MoreGame::FindSlots() {
  if (_slotPaths.size() != kSlotCount) eng::log("MoreGame: " + std::to_string(kSlotCount) + " slots expected");
  for (const SlotPaths& paths : _slotPaths) {
    eng::SceneObject* icon = Part(paths.icon);
    eng::SceneObject* download = Part(paths.download);
    eng::SceneObject* name = Part(paths.name);
    // The three lists grow together below, so one index means the same slot in each; a skipped
    // entry leaves no gap and later slots move up.
    if (!icon || !download || !name || !icon->button() || !download->button()) continue;
    if (!name->text()) name->addText();
    _gamePromotionButton.push_back(icon);
    _gameDownLoadButton.push_back(download);
    _gameNameText.push_back(name);
    if (_gamePromotionButton.size() == kSlotCount) break;
  }
}

void MoreGame::onEnable() {
  // _menuObject is set only after a successful look-up, so a menu that was not found is looked for
  // again at the next enable, and a found one is not subscribed to twice.
  if (_menuPath.empty() || _menuObject) return;
  eng::SceneObject* found = engine().find(_menuPath);
  _menu = found ? found->getComponent<MainMenu>() : nullptr;
  if (!_menu) {
    eng::log("MoreGame: no menu at " + _menuPath);
    return;
  }
  _menuObject = found->ref();
  _menu->MoreGameRequested.subscribe(this, &MoreGame::OpenFromMenu);
}

void MoreGame::onDisable() {
  // The object reference is tested before the raw _menu pointer is used. Both are then reset so
  // that the next enable looks the menu up afresh.
  if (_menuObject && _menu) _menu->MoreGameRequested.unsubscribe(this, &MoreGame::OpenFromMenu);
  _menu = nullptr;
  _menuObject = {};
}

void MoreGame::start() {
  CollectIcons();
  // The other methods index these lists unchecked, so nothing may start with a slot or an icon
  // short.
  if (_gamePromotionButton.size() != kSlotCount || _iconMoreGame.size() != kNameMoreGameCount) {
    eng::log("MoreGame: the carousel needs " + std::to_string(kSlotCount) + " slots and " +
             std::to_string(kNameMoreGameCount) + " icons");
    return;
  }
  // Read before any pulse changes it; the scale of slot 0 serves as the resting scale of all
  // three.
  _defaultScale = _gamePromotionButton[0]->localScale();
  _indexShowing.clear();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    _indexShowing.push_back(slot);
    FillSlot(slot, slot);
  }
  // Must follow the loop: with games 0, 1 and 2 on show, the queue becomes 3, 4, 5.
  RefillQueue();
  for (int slot = 0; slot < kSlotCount; ++slot) StartPulse(slot);
}

void MoreGame::CollectIcons() {
  // The order of the children is the game number, so it must match NameMoreGame.
  _iconMoreGame.clear();
  if (!_iconGroup) return;
  for (std::size_t i = 0; i < _iconGroup->childCount(); ++i) _iconMoreGame.push_back(_iconGroup->child(i));
}

void MoreGame::StartPulse(int slot) {
  // The upper bound is the list's size, so range() has to leave it out for the index to stay
  // valid.
  const float duration = _rangeTime[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(_rangeTime.size())))];
  _pulseRoutines[slot] = startRoutine(_Pulse(this, slot, duration));
}

// Swells and settles the slot's icon twice over `duration`, then hands the slot the next game
// and starts the slot's next pulse.
eng::Routine MoreGame::_Pulse(MoreGame* self, int slot, float duration) {
  eng::SceneObject* button = self->_gamePromotionButton[static_cast<std::size_t>(slot)];
  const float step = duration / 4.0f;
  float remaining = duration;
  // A duration of 4 gives steps of 1 s: swell, settle, swell, settle, with remaining going 3, 2,
  // 1, 0. The 0.05 margin keeps a rounding remainder from adding a fifth step.
  for (int i = 1; remaining > 0.05f; ++i) {
    // Ends the previous scaling first, so that two tweens do not drive one icon.
    self->engine().tweens().stop(*button, true);
    self->engine().tweens().scale(*button, i % 2 == 1 ? self->_defaultScale * kPulseScale : self->_defaultScale, step);
    remaining -= step;
    co_await eng::waitSeconds(step);
  }
  // The next pulse works on the same button object; ChangeSlot replaces only its picture, name and
  // click handlers.
  self->StartPulse(slot);
  self->ChangeSlot(slot);
}

void MoreGame::ChangeSlot(int slot) {
  if (_indexQueue.empty()) RefillQueue();
  const int position = engine().random().range(0, static_cast<int>(_indexQueue.size()));
  const int game = _indexQueue[static_cast<std::size_t>(position)];
  FillSlot(slot, game);
  // Recorded before the refill below, which skips the games on show. If slots show 4, 3, 2 and
  // slot 2 takes the last queued game, 5, the refill gives 0, 1, 2: the game just replaced may
  // return.
  _indexShowing[static_cast<std::size_t>(slot)] = game;
  _indexQueue.erase(_indexQueue.begin() + position);
  if (_indexQueue.empty()) RefillQueue();
}

void MoreGame::FillSlot(int slot, int game) {
  const auto s = static_cast<std::size_t>(slot);
  _gamePromotionButton[s]->setSprite(_iconMoreGame[static_cast<std::size_t>(game)]->sprite());
  for (eng::SceneObject* button : {_gamePromotionButton[s], _gameDownLoadButton[s]}) {
    // Without the clear, a click would also open the games this slot showed earlier. The handler
    // captures the game number by value, so it stays right after this call returns.
    button->button()->onClick.clear();
    button->button()->onClick.add([this, game] { OpenGame(game); });
  }
  _gameNameText[s]->text()->setValue(NameOf(game));
}

// Every game, in order, except those on show.
void MoreGame::RefillQueue() {
  _indexQueue.clear();
  for (int game = 0; game < kNameMoreGameCount; ++game) {
    if (std::find(_indexShowing.begin(), _indexShowing.end(), game) == _indexShowing.end()) _indexQueue.push_back(game);
  }
}

void MoreGame::OpenGame(int game) { PromoteLink::Open(engine().device(), LinkOf(game), "MoreGame " + NameOf(game)); }

// Valid for games 0 to 5; at() throws on any other number.
const std::string& MoreGame::LinkOf(int game) const { return _dictLinkGame.at(static_cast<NameMoreGame>(game)); }

const std::string& MoreGame::NameOf(int game) const { return _dictNameGame.at(static_cast<NameMoreGame>(game)); }

void MoreGame::SwitchPopup(bool status) {
  Click();
  if (status && _MoreGamePopup) _MoreGamePopup->setLocalScale(1.0f);
  // Named with its class because a plain Show(status) would call the override, which comes back
  // here without end.
  PopupBase::Show(status);
}

}  // namespace VOK::CORE
