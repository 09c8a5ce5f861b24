#pragma once
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace eng {

// The one pointer, the back key and the keyboard (typed text and editing keys). Backends and tests inject events; the frame loop hands them
// to the scene at the start of the next frame. Positions are screen pixels.
class Input {
 public:
  enum class EventKind { Down, Move, Up, BackDown, BackUp };
  struct RawEvent {
    EventKind kind;
    Vec2 position;
  };

  void pointerDown(Vec2 screen) { queue_.push_back({EventKind::Down, screen}); }
  void pointerMove(Vec2 screen) { queue_.push_back({EventKind::Move, screen}); }
  void pointerUp(Vec2 screen) { queue_.push_back({EventKind::Up, screen}); }
  // The back key goes down and comes up: a press and release within one frame.
  void pressBack() {
    backDown();
    backUp();
  }
  void backDown() { queue_.push_back({EventKind::BackDown, {}}); }
  void backUp() { queue_.push_back({EventKind::BackUp, {}}); }
  // Keyboard: text as typed (UTF-8) and the editing keys, seen during the next frame.
  enum class Key { Backspace, Enter };
  void typeText(const std::string& text) { pendingText_ += text; }
  void pressKey(Key key) { pendingKeys_.push_back(key); }

  // True during the frame in which the back key went down.
  bool backPressed() const { return backPressed_; }
  // True in every frame from the one in which the back key went down up to the one in which
  // it came up, so a key held down can repeat its action.
  // A key held across a scene change is not seen held in the new scene for holdOff seconds, so
  // that the press that changed the scene does not also act in the next one.
  bool backHeld() const { return backHeld_ && backHoldOff_ <= 0.0f; }
  void holdOffBack(float seconds) { backHoldOff_ = seconds; }
  // The text typed and the editing keys pressed since the previous frame.
  const std::string& typedText() const { return typed_; }
  bool keyPressed(Key key) const;
  bool pointerIsDown() const { return pointerDown_; }
  Vec2 pointerPosition() const { return pointerPosition_; }

  // Pixels the pointer must travel from its press before a drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels >= 0.0f ? pixels : 0.0f; }
  // Only one pointer is ever reported; the switch is kept for the app's own bookkeeping.
  bool multiTouchEnabled() const { return multiTouch_; }
  void setMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

  // Frame loop side: takes the queued events and resets the per-frame state.
  std::vector<RawEvent> beginFrame();
  void elapse(float realDt) { backHoldOff_ -= realDt; }
  void notePointer(bool down, Vec2 position) { pointerDown_ = down; pointerPosition_ = position; }
  void noteBackDown() {
    backHoldOff_ = 0.0f;  // a new press is a new action
    backPressed_ = true;
    backHeld_ = true;
  }
  // The release takes effect after this frame, so a press within one frame is still seen held.
  void noteBackUp() { backReleased_ = true; }

 private:
  std::vector<RawEvent> queue_;
  std::string pendingText_, typed_;
  std::vector<Key> pendingKeys_, keys_;
  bool backPressed_ = false;
  bool backHeld_ = false;
  bool backReleased_ = false;
  float backHoldOff_ = 0.0f;
  bool pointerDown_ = false;
  Vec2 pointerPosition_;
  float dragThreshold_ = 10.0f;
  bool multiTouch_ = false;
};

}  // namespace eng
