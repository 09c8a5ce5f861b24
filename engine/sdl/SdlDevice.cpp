/*
 * Fills in the platform name, which also serves as the device model when none was given, and opens
 * links through SDL.
 */
#include "engine/sdl/SdlDevice.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace eng::sdl {

SdlDevice::SdlDevice(PlatformInfo info) : info_(std::move(info)) {
  info_.operatingSystem = SDL_GetPlatform();
  if (info_.deviceModel.empty()) info_.deviceModel = info_.operatingSystem;
}

void SdlDevice::openUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log("Could not open " + url + ": " + SDL_GetError());
}

}  // namespace eng::sdl
