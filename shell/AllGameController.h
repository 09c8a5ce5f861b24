#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/SceneDocument.h"
#include "engine/scene/SceneObject.h"
#include "engine/view/View.h"
#include "layout/Resolution.h"
#include "shell/Game.h"

namespace VOK {

// The play scene's root controller: builds the chosen game's board from its template under the
// main canvas, keeps the canvas's reference resolution in step with the orientation, and hands the
// win-celebration shapes to the game screens. Params:
//   {"mainCanvas": "MainCanvas", "solitaire": "Solitaire", "spider": "Spider",
//    "effectWin": ["MainCanvas/Effects/Star", ".../Heart", ".../Square", ".../Circle"]}
// where solitaire and spider name board templates of the loaded content.
class AllGameController : public eng::Component {
 public:
  explicit AllGameController(const nlohmann::json& params = nlohmann::json::object());

  // The enabled play-scene controller, or null.
  static AllGameController* CurrentInstance() { return _currentInstance; }

  // The first child of the main canvas: the rectangle the game screens lay out in.
  eng::SceneObject* GetCanvas() const;
  // The celebration shape of the effect (Star 0, Heart 1, Square 2, Circle 3), or null.
  eng::SceneObject* GetEffectWin(int effect) const;
  template <class Effect, class = std::enable_if_t<std::is_enum_v<Effect>>>
  eng::SceneObject* GetEffectWin(Effect effect) const {
    return GetEffectWin(static_cast<int>(effect));
  }
  eng::View& GetCamera() const { return *_camera; }
  Resolution GetResolution() const;
  void _ChangeResolution(bool value);

  eng::SceneObject* GamePlaying() const { return _gamePlaying; }
  Game game = Game::SOLITAIRE;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  eng::SceneObject* BuildBoard(const std::string& templateName);

  nlohmann::json _params;
  eng::SceneObject* _mainCanvas = nullptr;
  std::string _solitaire;
  std::string _spider;
  eng::View* _camera = nullptr;
  std::vector<eng::SceneObject*> _effectWin;
  eng::SceneObject* _gamePlaying = nullptr;
  bool _subscribed = false;
  static inline AllGameController* _currentInstance = nullptr;
};

}  // namespace VOK
