#pragma once
#include <memory>

struct SDL_Renderer;

namespace eng::sdl {

// Hidden parts left undrawn under an OpenGL renderer. Draws that can hide others are marked by
// their opaque parts in the depth buffer first (no colour written), each at a depth of its own,
// nearer for later draws; then every draw is made at the depth of the latest marked draw at or
// before it, and what lies under a later opaque part fails the depth test before its pixels are
// filtered or blended. Shown pixels come out as without it, since an opaque part replaces
// whatever was under it; the saving is the reads of pictures nobody sees, which dominate when
// pictures are filtered on the processor.
class DepthCulling {
 public:
  // Null unless the renderer draws with OpenGL (or OpenGL ES 2) into a target with a depth buffer.
  static std::unique_ptr<DepthCulling> make(SDL_Renderer* renderer);
  ~DepthCulling();
  DepthCulling(const DepthCulling&) = delete;
  DepthCulling& operator=(const DepthCulling&) = delete;

  // The most marks a frame may have (the depth buffer's steps); past it the frame is drawn plainly.
  int capacity() const;
  // A frame with `marks` marked draws begins: the depth buffer is cleared and the test turned on.
  void begin(int marks);
  // What is queued from now on marks the opaque part of the marked draw `rank` (0 the earliest).
  void mark(int rank);
  // What is queued from now on is drawn, tested against the marks, at the depth of the marked draw
  // `rank` (-1: before any), until the next call.
  void drawAfter(int rank);
  // Back to SDL's own state (no depth test, colour written).
  void end();

 private:
  struct Gl;
  DepthCulling(SDL_Renderer* renderer, std::unique_ptr<Gl> gl, int depthBits);
  void setDepth(int rank);

  SDL_Renderer* renderer_;
  std::unique_ptr<Gl> gl_;
  int depthBits_;
  int marks_ = 0;
  bool drawing_ = false;
  int rank_ = 0;
};

}  // namespace eng::sdl
