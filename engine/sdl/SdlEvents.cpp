/*
 * Translates SDL events into engine calls: pointer, key and text input, screen size, focus, pause
 * and redraw requests. handle takes one event at a time, and its false result means the app should
 * end. Mouse and touch are merged into a single pointer: fingerDown_ and mouseDown_ record which
 * of them holds it, and the other is ignored until release. Positions are converted to drawing
 * pixels before they reach the input.
 */
#include "engine/sdl/SdlEvents.h"

#include <SDL.h>

#include "engine/Engine.h"

namespace eng::sdl {
namespace {

enum PointerKind { kDown, kMove, kUp };

// Escape on a desktop, the system back button on a phone.
bool isBackKey(const SDL_Keysym& key) {
  return key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK || key.scancode == SDL_SCANCODE_AC_BACK;
}

}  // namespace

SdlEvents::SdlEvents(SDL_Window* window, SDL_Renderer* renderer, Engine& engine)
    : window_(window), renderer_(renderer), engine_(engine) {}

void SdlEvents::updateScreenSize() {
  int w = 0, h = 0;
  // The window's size in points stands in when the renderer cannot give a usable size in pixels.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window_, &w, &h);
  engine_.setScreenSize(w, h);
}

void SdlEvents::pointer(int kind, float x, float y) {
  const Vec2 p{x, y};
  Input& input = engine_.input();
  if (kind == kDown) input.pointerDown(p);
  if (kind == kMove) input.pointerMove(p);
  if (kind == kUp) input.pointerUp(p);
}

void SdlEvents::window(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      updateScreenSize();
      engine_.requestRedraw();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      engine_.requestRedraw();  // the window may have lost the last frame's pixels
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      engine_.setFocused(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine_.setFocused(true);
      break;
    default:
      break;
  }
}

bool SdlEvents::handle(const SDL_Event& event) {
  // Mouse positions are in window points; the engine works in drawing pixels.
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0) {
    pw = ww;
    ph = wh;
  }
  // A window 720 points wide drawn with 1440 pixels gives sx = 2, so a click at x = 100 reaches
  // the engine as 200.
  const float sx = ww > 0 ? static_cast<float>(pw) / ww : 1.0f, sy = wh > 0 ? static_cast<float>(ph) / wh : 1.0f;
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return false;
    case SDL_MOUSEBUTTONDOWN:
      // Mouse events that SDL makes up from touches are dropped, since the finger events already
      // report them.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || fingerDown_) break;
      mouseDown_ = true;
      pointer(kDown, event.button.x * sx, event.button.y * sy);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
      pointer(kMove, event.motion.x * sx, event.motion.y * sy);
      break;
    case SDL_MOUSEBUTTONUP:
      // A release counts only if its press was accepted, so each pointerUp from the mouse follows
      // a pointerDown.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      pointer(kUp, event.button.x * sx, event.button.y * sy);
      break;
    case SDL_FINGERDOWN:
      if (fingerDown_ || mouseDown_) break;  // one pointer only
      fingerDown_ = true;
      finger_ = event.tfinger.fingerId;
      // Finger positions come as fractions of the window, so they are multiplied by the pixel size
      // directly: 0.5 across 1440 pixels is 720.
      pointer(kDown, event.tfinger.x * pw, event.tfinger.y * ph);
      break;
    case SDL_FINGERMOTION:
      // Further fingers are ignored by id; only the one that started the touch moves or ends it.
      if (fingerDown_ && event.tfinger.fingerId == finger_) pointer(kMove, event.tfinger.x * pw, event.tfinger.y * ph);
      break;
    case SDL_FINGERUP:
      if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
      fingerDown_ = false;
      pointer(kUp, event.tfinger.x * pw, event.tfinger.y * ph);
      break;
    case SDL_KEYDOWN:
      // Key repeat is filtered for the back key alone, so holding it gives one backDown, while a
      // held Backspace goes on deleting.
      if (event.key.repeat == 0 && isBackKey(event.key.keysym)) engine_.input().backDown();
      else if (event.key.keysym.sym == SDLK_BACKSPACE) engine_.input().pressKey(Input::Key::Backspace);
      else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
        engine_.input().pressKey(Input::Key::Enter);
      break;
    case SDL_TEXTINPUT:
      engine_.input().typeText(event.text.text);
      break;
    case SDL_KEYUP:
      if (isBackKey(event.key.keysym)) engine_.input().backUp();
      break;
    case SDL_WINDOWEVENT:
      window(event);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      engine_.setPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      engine_.setPaused(false);
      // The picture may be gone after the time in the background, so a frame is drawn even if
      // nothing changed.
      engine_.requestRedraw();
      break;
    default:
      break;
  }
  return true;
}

}  // namespace eng::sdl
