/*
 * Each function fills a zeroed event with just the fields its kind needs and pushes it, returning
 * true when SDL queued it and false when an event filter dropped it or the push failed.
 */
#include "engine/sdl/SdlSyntheticEvents.h"

#include <SDL.h>

namespace eng::sdl {

bool SdlSyntheticEvents::mouse(Mouse kind, int x, int y) {
  SDL_Event e = {};
  if (kind == Mouse::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    // Whatever is neither Move nor Down counts as a release, always of the left button.
    e.type = kind == Mouse::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return SDL_PushEvent(&e) == 1;
}

bool SdlSyntheticEvents::finger(Mouse kind, long long fingerId, float x, float y) {
  SDL_Event e = {};
  e.type = kind == Mouse::Down ? SDL_FINGERDOWN : kind == Mouse::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
  e.tfinger.fingerId = fingerId;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return SDL_PushEvent(&e) == 1;
}

bool SdlSyntheticEvents::key(Key key) {
  SDL_Event e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key == Key::Escape ? SDLK_ESCAPE : SDLK_AC_BACK;
  // The symbol and the scancode name the same key, so handlers reading either agree. No matching
  // key-up follows.
  e.key.keysym.scancode = key == Key::Escape ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_AC_BACK;
  return SDL_PushEvent(&e) == 1;
}

bool SdlSyntheticEvents::lifecycle(Lifecycle event) {
  SDL_Event e = {};
  e.type = event == Lifecycle::WillEnterBackground ? SDL_APP_WILLENTERBACKGROUND
           : event == Lifecycle::DidEnterForeground ? SDL_APP_DIDENTERFOREGROUND
                                                     : SDL_QUIT;
  return SDL_PushEvent(&e) == 1;
}

}  // namespace eng::sdl
