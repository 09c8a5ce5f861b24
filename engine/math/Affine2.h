#pragma once
#include <cmath>
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {

// 2-D affine map p' = (a*x + c*y + tx, b*x + d*y + ty): the local-to-world transform of an object.
struct Affine2 {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  constexpr float determinant() const { return a * d - b * c; }

  // this ∘ other: apply other first.
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  std::optional<Affine2> inverse() const {
    const float det = determinant();
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0.0f, 0.0f};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }

  // Translation, Euler rotation (degrees, z then x then y, seen along the z axis) and scale.
  static Affine2 trs(Vec2 translation, Vec3 rotationDegrees, Vec2 scale) {
    constexpr float kRad = 3.14159265358979f / 180.0f;
    const float cz = std::cos(rotationDegrees.z * kRad), sz = std::sin(rotationDegrees.z * kRad);
    const float cx = std::cos(rotationDegrees.x * kRad), sx = std::sin(rotationDegrees.x * kRad);
    const float cy = std::cos(rotationDegrees.y * kRad), sy = std::sin(rotationDegrees.y * kRad);
    // Top-left 2x2 block of Ry * Rx * Rz: the orthographic image of the object's plane.
    const float m00 = cy * cz + sy * sx * sz, m01 = -cy * sz + sy * sx * cz;
    const float m10 = cx * sz, m11 = cx * cz;
    return {m00 * scale.x, m10 * scale.x, m01 * scale.y, m11 * scale.y, translation.x, translation.y};
  }
};

}  // namespace eng
