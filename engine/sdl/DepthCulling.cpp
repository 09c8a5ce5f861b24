/*
 * Uses the depth buffer to avoid painting what later marks cover. Between begin() and end() there
 * are two passes: mark() lays down shapes in depth only, then drawAfter() paints in colour, tested
 * against those depths. SDL queues its draws while GL state changes at once, so the queue is
 * flushed before each change of state.
 */
#include "engine/sdl/DepthCulling.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstring>

namespace eng::sdl {

// The few GL entry points used, from the renderer's own context.
struct DepthCulling::Gl {
  void(APIENTRY* enable)(GLenum);
  void(APIENTRY* disable)(GLenum);
  void(APIENTRY* depthFunc)(GLenum);
  void(APIENTRY* depthMask)(GLboolean);
  void(APIENTRY* colorMask)(GLboolean, GLboolean, GLboolean, GLboolean);
  void(APIENTRY* clear)(GLbitfield);
  void(APIENTRY* getIntegerv)(GLenum, GLint*);
  // OpenGL ES 2 has only the float forms, desktop OpenGL 2 only the double ones.
  void(APIENTRY* depthRangef)(GLfloat, GLfloat) = nullptr;
  void(APIENTRY* depthRange)(GLdouble, GLdouble) = nullptr;
  void(APIENTRY* clearDepthf)(GLfloat) = nullptr;
  void(APIENTRY* clearDepth)(GLdouble) = nullptr;

  void range(float near, float far) const {
    // Exactly one form of each pair is loaded by make(), depending on the renderer.
    if (depthRangef) {
      depthRangef(near, far);
    } else {
      depthRange(near, far);
    }
  }
  void clearTo(float depth) const {
    if (clearDepthf) {
      clearDepthf(depth);
    } else {
      clearDepth(depth);
    }
  }
};

namespace {

template <typename F>
bool load(F& f, const char* name) {
  f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
  return f != nullptr;
}

}  // namespace

std::unique_ptr<DepthCulling> DepthCulling::make(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return nullptr;
  const bool es = std::strcmp(info.name, "opengles2") == 0;
  if (!es && std::strcmp(info.name, "opengl") != 0) return nullptr;
  auto gl = std::make_unique<Gl>();
  bool ok = load(gl->enable, "glEnable") && load(gl->disable, "glDisable") && load(gl->depthFunc, "glDepthFunc") &&
            load(gl->depthMask, "glDepthMask") && load(gl->colorMask, "glColorMask") && load(gl->clear, "glClear") &&
            load(gl->getIntegerv, "glGetIntegerv");
  ok = ok && (es ? load(gl->depthRangef, "glDepthRangef") && load(gl->clearDepthf, "glClearDepthf")
                 : load(gl->depthRange, "glDepthRange") && load(gl->clearDepth, "glClearDepth"));
  if (!ok) return nullptr;
  // The window's own depth buffer, as made (SDL asks for one of 16 bits by default).
  SDL_RenderFlush(renderer);
  GLint depthBits = 0;
  gl->getIntegerv(GL_DEPTH_BITS, &depthBits);
  // No culling without at least 16 bits; the caller gets null.
  if (depthBits < 16) return nullptr;
  return std::unique_ptr<DepthCulling>(new DepthCulling(renderer, std::move(gl), std::min(depthBits, 24)));
}

DepthCulling::DepthCulling(SDL_Renderer* renderer, std::unique_ptr<Gl> gl, int depthBits)
    : renderer_(renderer), gl_(std::move(gl)), depthBits_(depthBits) {}

DepthCulling::~DepthCulling() = default;

// A quarter of the depth steps, which keeps neighbouring ranks distinct after rounding: 16 bits
// give 65536 / 4 = 16384.
int DepthCulling::capacity() const { return (1 << depthBits_) / 4; }

void DepthCulling::begin(int marks) {
  SDL_RenderFlush(renderer_);
  marks_ = marks;
  drawing_ = false;
  // glClear obeys the depth mask, so writing must be on before the clear below.
  gl_->depthMask(GL_TRUE);
  gl_->range(0.0f, 1.0f);
  gl_->clearTo(1.0f);
  gl_->clear(GL_DEPTH_BUFFER_BIT);
  gl_->enable(GL_DEPTH_TEST);
  gl_->colorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  gl_->depthFunc(GL_LESS);
}

void DepthCulling::setDepth(int rank) {
  // Later marks nearer, each whole mark at one depth; the same depths in both passes.
  rank_ = rank;
  // With 8 marks, rank 0 lies at 0.8 and rank 7 at 0.1. Rank -1 gives 0.9, behind every mark yet
  // in front of the cleared 1.0.
  const float depth = 1.0f - static_cast<float>(rank + 2) / static_cast<float>(marks_ + 2);
  // Equal near and far flatten whatever is drawn to this one depth.
  gl_->range(depth, depth);
}

void DepthCulling::mark(int rank) {
  SDL_RenderFlush(renderer_);
  setDepth(rank);
}

void DepthCulling::drawAfter(int rank) {
  // Staying at the same rank keeps SDL's batch whole. drawing_ is checked too because mark() also
  // sets rank_, and the first call must still switch passes.
  if (drawing_ && rank == rank_) return;
  SDL_RenderFlush(renderer_);
  if (!drawing_) {
    drawing_ = true;
    gl_->colorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl_->depthMask(GL_FALSE);
    // Equal depth has to pass, or a mark's own picture would be hidden by the depth it laid down
    // itself.
    gl_->depthFunc(GL_LEQUAL);
  }
  setDepth(rank);
}

void DepthCulling::end() {
  // Queued draws still need the depth test, so they go out before it is switched off.
  SDL_RenderFlush(renderer_);
  gl_->disable(GL_DEPTH_TEST);
  gl_->colorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  gl_->depthMask(GL_TRUE);
  gl_->range(0.0f, 1.0f);
  drawing_ = false;
}

}  // namespace eng::sdl
