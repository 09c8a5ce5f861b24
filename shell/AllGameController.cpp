/*
 * Sets up the play scene in steps: awake resolves the canvas, the view and the effect objects,
 * onEnable subscribes to resolution changes, and start builds one board and sets the reference
 * resolution. The later steps use the pointers stored by awake. A static pointer gives other code
 * the enabled instance.
 */
#include "shell/AllGameController.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneBuilder.h"
#include "layout/GameResolutionChange.h"
#include "shell/DataGameManager.h"

namespace VOK {
namespace {

std::string TextParam(const nlohmann::json& params, const char* key) {
  // The contains test must come first: operator[] on a const json object is undefined for a
  // missing key. A missing or non-string value gives an empty string.
  return params.contains(key) && params[key].is_string() ? params[key].get<std::string>() : std::string();
}

}  // namespace

// The two template names are read from _params, so _params must stay declared before them in the
// class: members are initialised in declaration order.
AllGameController::AllGameController(const nlohmann::json& params)
    : _params(params.is_object() ? params : nlohmann::json::object()),
      _solitaire(TextParam(_params, "solitaire")),
      _spider(TextParam(_params, "spider")) {}

void AllGameController::awake() {
  _currentInstance = this;
  _camera = &engine().view();
  const std::string canvas = TextParam(_params, "mainCanvas");
  _mainCanvas = engine().find(canvas);
  if (!_mainCanvas) eng::log("AllGameController: no main canvas " + canvas);
  if (_params.contains("effectWin") && _params["effectWin"].is_array()) {
    for (const auto& path : _params["effectWin"]) {
      // An entry that is not a string still takes a slot, as null, so the entries after it keep
      // their effect numbers.
      _effectWin.push_back(path.is_string() ? engine().find(path.get<std::string>()) : nullptr);
    }
  }
  _camera->setMatchMode(eng::MatchMode::Expand);
}

void AllGameController::onEnable() {
  _currentInstance = this;
  if (GameResolutionChange* service = GameResolutionChange::Instance()) {
    service->ChangeAllGameResolution.subscribe(this, &AllGameController::_ChangeResolution);
    _subscribed = true;
  }
}

void AllGameController::onDisable() {
  // Another instance may have been enabled since and taken the pointer over; only the current
  // holder clears it.
  if (_currentInstance == this) _currentInstance = nullptr;
  if (!_subscribed) return;
  _subscribed = false;
  if (GameResolutionChange* service = GameResolutionChange::Instance()) {
    service->ChangeAllGameResolution.unsubscribe(this, &AllGameController::_ChangeResolution);
  }
}

void AllGameController::start() {
  // Any game other than SOLITAIRE gets the Spider template.
  const bool solitaire = DataGameManager::Instance().GetGame() == Game::SOLITAIRE;
  _gamePlaying = BuildBoard(solitaire ? _solitaire : _spider);
  _ChangeResolution(false);
}

eng::SceneObject* AllGameController::BuildBoard(const std::string& templateName) {
  const eng::SceneDocument* board = engine().scenes().document(templateName);
  if (!board || !_mainCanvas) {
    eng::log("AllGameController: cannot build the board template " + templateName);
    return nullptr;
  }
  // The board's root fills the canvas; the template's objects are built inside it.
  eng::SceneObject& root = engine().createObject(templateName, _mainCanvas);
  root.setLocalPosition({0.0f, 0.0f});
  root.setLocalRotation({0.0f, 0.0f, 0.0f});
  root.setStretch(true);
  for (const eng::ObjectSpec& desc : board->objects) eng::SceneBuilder::buildObject(engine(), desc, &root);
  return &root;
}

eng::SceneObject* AllGameController::GetCanvas() const {
  return _mainCanvas && _mainCanvas->childCount() > 0 ? _mainCanvas->child(0) : nullptr;
}

eng::SceneObject* AllGameController::GetEffectWin(int effect) const {
  // With four shapes the valid numbers are 0 to 3; -1 and 4 both give null.
  if (effect < 0 || static_cast<std::size_t>(effect) >= _effectWin.size()) return nullptr;
  return _effectWin[static_cast<std::size_t>(effect)];
}

Resolution AllGameController::GetResolution() const {
  return ResolutionOf(static_cast<float>(_camera->screenWidth()), static_cast<float>(_camera->screenHeight()));
}

// The argument is ignored: the orientation is worked out again from the screen size on each call,
// which is why start can call this directly.
void AllGameController::_ChangeResolution(bool) {
  game = DataGameManager::Instance().GetGame();
  const bool landscape = GetResolution() == Resolution::Landscape;
  _camera->setReferenceResolution(landscape ? eng::Vec2{1280.0f, 720.0f} : eng::Vec2{720.0f, 1280.0f});
}

}  // namespace VOK
