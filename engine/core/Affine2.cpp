/*
 * Builds, composes and inverts 2D affine maps; in a product the right operand is applied to a
 * point first.
 */
#include "engine/core/Affine2.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine2 Affine2::FromTRS(Vec2 position, float degrees, Vec2 scale) {
  float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(radians);
  float sn = std::sin(radians);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, -tx, -ty};
  float inv = 1.0f / det;
  Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // Undoing the map means subtracting the translation before the inverse linear part, hence that
  // part applied to it and negated: scale 2 with tx 6 gives -3.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

}  // namespace engine
