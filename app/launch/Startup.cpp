/*
 * Brings the game up in two stages: first the process-wide platform services, then the content of
 * one engine. The second stage reads the splash document through the file system that the first
 * installs, so startEngine may run only after installPlatform has returned true. Either stage
 * stops at its first failure with a log line and returns false.
 */
#include "app/launch/Startup.h"

#include <filesystem>
#include <memory>

#include "app/launch/ControllerCatalogue.h"
#include "app/launch/LocalServices.h"
#include "app/launch/WebServiceAddress.h"
#include "engine/Engine.h"
#include "engine/platform/LocalFileSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneDocumentJson.h"
#include "shell/FaceSetSwitch.h"
#include "storage/IOManager.h"

namespace app {

bool Startup::installPlatform(const AppOptions& options) {
  std::error_code ec;
  // The error_code overload does not throw: a path that cannot be examined counts as a missing
  // folder.
  if (!std::filesystem::is_directory(options.dataFolder, ec)) {
    eng::log("Cardolia cannot start: there is no data folder " + options.dataFolder + " (--data DIR names one)");
    return false;
  }
  auto files = std::make_shared<eng::LocalFileSystem>(options.dataFolder, options.writableFolder);
  if (!files->createDirectories(options.writableFolder)) {
    eng::log("Cardolia cannot start: the writable folder " + options.writableFolder + " cannot be made");
    return false;
  }
  // The files go in before the rest, because WebServiceAddress::install reads the settings through
  // Platform::files().
  eng::Platform::setFiles(files);
  eng::Platform::useSqlitePrefs();
  // The result is not tested: when the address cannot be installed, the start goes on with the
  // usual settings.
  if (!options.webService.empty()) WebServiceAddress::install(options.webService);
  LocalServices::install(options);
  return true;
}

bool Startup::startEngine(eng::Engine& engine) {
  ControllerCatalogue::registerAll(engine.controllers());
  const std::string path = eng::Platform::files().dataFolder() + "/" + kSplashFile;
  const auto bytes = eng::Platform::files().readFile(path);
  // The view only borrows the bytes, which stay alive until the parse is done.
  auto document = bytes ? eng::parseSceneDocument(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()))
                        : std::nullopt;
  if (!document) {
    eng::log("Cardolia cannot start: the splash scene " + path + " is missing or not a scene document");
    return false;
  }
  LocalServices::attach(engine);
  VOK::FaceSetSwitch::Attach(engine);
  // The system may end a backgrounded app without warning: everything saved so far goes to disk.
  engine.onWillEnterBackground.add([] { VOK::CORE::IOManager::Instance().Flush(); });
  engine.scenes().add(kSplashScene, std::move(*document));
  engine.loadScene(kSplashScene);
  return true;
}

}  // namespace app
