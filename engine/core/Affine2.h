#pragma once

#include "engine/core/Vector.h"

namespace engine {

/// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty). Composes translation, rotation and
/// (possibly negative) scale of a transform chain.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Translate · rotate(degrees, counter-clockwise) · scale.
  static Affine2 FromTRS(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;
  /// The inverse map; a degenerate map (a zero scale) inverts to a map onto its translation.
  Affine2 Inverse() const;
};

}  // namespace engine
