#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "layout/Resolution.h"

namespace VOK {

// The splash: sets up the file cipher, copies, deciphers and loads the three content packages,
// learns the menu and play scene names from them, shows the loading bar for FlashTime seconds and
// loads the menu. A package that is missing or damaged stops the start: the reason is shown on
// screen and written to the log, and the application ends after kErrorSeconds.
// Params name the splash's objects by path:
//   {"bg": "Splash/Background", "spritesBG": ["background_0", "background_1"],
//    "loadingPortrait": "...", "loadingLandscape": "...", "portrait": "...", "landScape": "..."}
class FlashPage : public eng::Component {
 public:
  static constexpr float kErrorSeconds = 8.0f;

  // Set once per run by the splash; empty until the packages are loaded.
  static inline std::string SceneMenu;
  static inline std::string ScenePlay;

  explicit FlashPage(const nlohmann::json& params = nlohmann::json::object());

  // The reason the content could not be loaded in this run, or empty.
  static const std::string& LoadError() { return _loadError; }
  // Forgets the scene names and the load error (a new run in the same process, as tests do).
  static void ResetRun();

  void _ChangeBG(bool value);
  void _UpdateResolution(Resolution resolution);
  // False when a package could not be loaded (the splash then shows the reason).
  bool _AssetBundle();
  std::string _CopyData(const std::string& filename, const std::string& ext);
  static eng::Routine _NextScene(FlashPage* self);
  void _Loading();

 protected:
  void awake() override;
  void start() override;
  void onDisable() override;

 private:
  bool LoadPackage(const std::string& name, const std::string& path, std::vector<std::string>& scenePaths);
  void ShowLoadError(const std::string& message);
  static eng::Routine _QuitAfterError(FlashPage* self);
  eng::SceneObject* Find(const char* key) const;

  nlohmann::json _params;
  eng::SceneObject* _bg = nullptr;
  std::vector<std::string> _spritesBG;
  eng::SceneObject* _loadingPortrait = nullptr;
  eng::SceneObject* _loadingLandscape = nullptr;
  eng::SceneObject* _portrait = nullptr;
  eng::SceneObject* _landScape = nullptr;
  bool _subscribed = false;
  static inline std::string _loadError;
};

}  // namespace VOK
