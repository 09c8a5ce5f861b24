#include "engine/scene/FrameSignature.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/view/View.h"

namespace eng {
namespace {

constexpr std::uint64_t kSeed = 0x9e3779b97f4a7c15ull;

}  // namespace

void FrameSignature::mix(std::uint64_t word) {
  // One round of splitmix64 over the running value: cheap, and every input bit reaches every
  // output bit, so a moved or retinted object changes the digest.
  std::uint64_t z = hash_ ^ (word + kSeed + (hash_ << 6) + (hash_ >> 2));
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  hash_ = z ^ (z >> 31);
}

void FrameSignature::mixFloat(float value) {
  if (value == 0.0f) value = 0.0f;  // -0 and +0 draw alike
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  mix(bits);
}

void FrameSignature::mixString(const std::string* text) {
  if (!text) {
    mix(0);
    return;
  }
  mix(text->size() + 1);
  std::size_t i = 0;
  for (; i + 8 <= text->size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text->data() + i, 8);
    mix(word);
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, text->data() + i, text->size() - i);
  mix(tail);
}

bool FrameSignature::shows(const DrawCommand& c) const {
  // A text is drawn at its own extent, which may reach beyond its object's rectangle: only its
  // transform can squash it, and only sprites are cut by the screen edge.
  const bool sprite = c.kind == DrawCommand::Kind::Sprite;
  const float area = c.transform.determinant() * (sprite ? c.size.x * c.size.y : 1.0f);
  if (!(std::fabs(area) > 1e-12f)) return false;
  if (!sprite || !view_) return true;
  const Rect world = c.worldBounds();
  const Vec2 a = view_->worldToScreen({world.x, world.y});
  const Vec2 b = view_->worldToScreen({world.x + world.width, world.y + world.height});
  const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  return x1 >= 0.0f && y1 >= 0.0f && x0 <= static_cast<float>(view_->screenWidth()) &&
         y0 <= static_cast<float>(view_->screenHeight());
}

void FrameSignature::begin(const View& view) {
  view_ = &view;
  hash_ = kSeed;
  mix(static_cast<std::uint64_t>(view.screenWidth()) << 32 | static_cast<std::uint32_t>(view.screenHeight()));
  mixFloat(view.pixelsPerWorldUnit());
  const Vec2 origin = view.worldToScreen({0.0f, 0.0f});
  mixFloat(origin.x);
  mixFloat(origin.y);
}

void FrameSignature::add(const DrawCommand& c) {
  if (!shows(c)) return;
  mix(static_cast<std::uint64_t>(c.kind) << 8 | static_cast<std::uint64_t>(c.align) << 1 | (c.bold ? 1u : 0u));
  mixString(c.kind == DrawCommand::Kind::Sprite ? c.sprite : c.text);
  for (float v : {c.transform.a, c.transform.b, c.transform.c, c.transform.d, c.transform.tx, c.transform.ty, c.size.x,
                  c.size.y, c.uv.x, c.uv.y, c.uv.width, c.uv.height, c.tint.r, c.tint.g, c.tint.b, c.tint.a,
                  c.fontSize}) {
    mixFloat(v);
  }
}

}  // namespace eng
