/*
 * Drives a button that advertises one promoted game after another. A routine steps through the
 * names and sets tagGame, OnCallBack() turns that game's picture into the button's sprite, and
 * update() decides each frame whether the button is visible. The client's ready event leads to the
 * same OnCallBack(), so a picture that arrives late still appears while its game is current. A
 * press passes the sprite and the record of tagGame to the popup.
 */
#include "web/SOLShowGameOther.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/routine/Wait.h"
#include "shell/SoundController.h"
#include "web/PromoteSprite.h"
#include "web/Promotion.h"
#include "web/SOLWebService.h"
#include "web/WebConfig.h"

namespace VOK::CORE {

SOLShowGameOther::SOLShowGameOther(const nlohmann::json& params)
    : _buttonPath(params.value("button", std::string("Button"))),
      _promotionPath(params.value("promotion", std::string("Canvas/PromotePopup"))) {}

void SOLShowGameOther::awake() {
  btnShowGameOther = object().find(_buttonPath);
  if (!btnShowGameOther || !btnShowGameOther->button()) {
    eng::log("Promotion button: no button at " + _buttonPath);
    btnShowGameOther = nullptr;
  } else {
    // Read before a pulse can change the scale; the pulse and the reset on hiding both work from
    // this value.
    _restScale = btnShowGameOther->localScale();
    btnShowGameOther->setActive(false);
    btnShowGameOther->button()->onClick.add([this] { PressIconButtonClick(); });
  }
  eng::SceneObject* popup = engine().find(_promotionPath);
  _Promotion = popup ? popup->getComponent<Promotion>() : nullptr;
  if (!_Promotion) eng::log("Promotion button: no promotion popup at " + _promotionPath);
}

void SOLShowGameOther::onEnable() { SubscribeReady(); }

void SOLShowGameOther::onDisable() { UnsubscribeReady(); }

void SOLShowGameOther::start() {
  startRoutine(_CycleTags(this));
  // A second try for the case that no client existed when onEnable() ran; with a subscription in
  // place it returns at once.
  SubscribeReady();
}

// The client outlives the menu scene, so the handler is taken off again whenever this button
// is disabled or destroyed, and never added twice.
void SOLShowGameOther::SubscribeReady() {
  if (_readySourceObject) return;
  SOLWebService* client = SOLWebService::Existing();
  if (!client) return;
  _readySource = client;
  _readySourceObject = client->object().ref();
  client->onResourcePromoteReady.subscribe(this, &SOLShowGameOther::OnCallBack);
}

void SOLShowGameOther::UnsubscribeReady() {
  if (_readySourceObject && _readySource) _readySource->onResourcePromoteReady.unsubscribe(this, &SOLShowGameOther::OnCallBack);
  _readySource = nullptr;
  _readySourceObject = {};
}

void SOLShowGameOther::update() {
  if (!btnShowGameOther) return;
  const bool show = ShouldShow();
  if (btnShowGameOther->activeSelf() == show) return;
  btnShowGameOther->setActive(show);
  if (show) {
    // If the button is hidden and shown again within one 0.6 s wait, the old pulse is still
    // running, and a second one would compete with it for the scale.
    if (!engine().routines().isRunning(_pulse)) _pulse = startRoutine(_Pulse(this));
    return;
  }
  // The tween is stopped before the scale is set back, as a running one could change it again.
  engine().tweens().stop(*btnShowGameOther, false);
  btnShowGameOther->setLocalScale(_restScale);
}

bool SOLShowGameOther::ShouldShow() const {
  return engine().http().reachable() && !tagGame.empty() && !_showing.empty();
}

void SOLShowGameOther::ReadTags() {
  tags.clear();
  for (const auto& [name, item] : WebConfig::Instance().PromoteDic) tags.push_back(name);
}

eng::Routine SOLShowGameOther::_CycleTags(SOLShowGameOther* self) {
  self->ReadTags();
  std::size_t i = 0;
  while (i < self->tags.size()) {
    // Set before the call below, because OnCallBack() ignores a tag other than tagGame.
    self->tagGame = self->tags[i];
    self->OnCallBack(self->tags[i]);
    co_await eng::waitSeconds(kShowSeconds);
    if (i + 1 == self->tags.size()) {
      // The names are read again only after the last one. With three games a round takes 3 * 4.8 =
      // 14.4 s, and a changed list takes effect in the next round.
      self->ReadTags();
      i = 0;
    } else {
      ++i;
    }
  }
}

// The idle animation: a slow swell and return while the button is shown. It ends when the
// button is hidden (update() starts it again on showing it), so a hidden button costs no frames.
eng::Routine SOLShowGameOther::_Pulse(SOLShowGameOther* self) {
  for (;;) {
    eng::SceneObject* button = self->btnShowGameOther;
    if (!button || !button->activeSelf()) co_return;
    self->engine().tweens().scale(*button, self->_restScale * kPulseScale, kPulseSeconds).setEase(eng::Ease::InOutSine);
    co_await eng::waitSeconds(kPulseSeconds);
    // Going back to the top ends the routine there if the button is still hidden, without starting
    // the return tween.
    if (!button->activeSelf()) continue;
    self->engine().tweens().scale(*button, self->_restScale, kPulseSeconds).setEase(eng::Ease::InOutSine);
    co_await eng::waitSeconds(kPulseSeconds);
  }
}

void SOLShowGameOther::OnCallBack(std::string tag) {
  // The event reports pictures of other games too; those are picked up when the cycle reaches
  // their name.
  if (tag != tagGame || !btnShowGameOther) return;
  const auto& promoted = WebConfig::Instance().PromoteDic;
  const auto found = promoted.find(tag);
  if (found == promoted.end() || !found->second.ImageData) return;
  const std::string sprite = PromoteSprite::Of(tag, found->second.ImageData);
  if (sprite.empty()) return;
  _showing = sprite;
  btnShowGameOther->setSprite(sprite);
}

void SOLShowGameOther::PressIconButtonClick() {
  SoundController::Play(Sound::ButtonClick);
  if (!_Promotion) return;
  const auto& promoted = WebConfig::Instance().PromoteDic;
  const auto found = promoted.find(tagGame);
  // The list may have been replaced since the last step of the cycle. The popup then still opens,
  // with an empty description and link.
  if (found == promoted.end()) eng::log("Promotion button: " + tagGame + " is no longer promoted");
  _Promotion->Show(true);
  _Promotion->UpdateInfoPromotion(_showing, found != promoted.end() ? found->second.Description : "",
                                  found != promoted.end() ? found->second.LinkAndroid : "");
}

}  // namespace VOK::CORE
