#include "engine/sdl/SdlDevice.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace eng::sdl {

SdlDevice::SdlDevice(PlatformInfo info, const std::string& organisation, const std::string& application)
    : info_(std::move(info)) {
  info_.operatingSystem = SDL_GetPlatform();
  if (info_.deviceModel.empty()) info_.deviceModel = info_.operatingSystem;
  if (char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str())) {
    info_.writableFolder = path;
    if (!info_.writableFolder.empty() && info_.writableFolder.back() == '/') info_.writableFolder.pop_back();
    SDL_free(path);
  }
}

void SdlDevice::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log("Could not open " + url + ": " + SDL_GetError());
}

}  // namespace eng::sdl
