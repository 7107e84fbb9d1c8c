#pragma once

#include "engine/core/Vector.h"

namespace engine {

/// The shape a cast or overlap query sweeps or tests, in world units.
struct QueryShape {
  enum class Kind { kBox, kCircle };

  Kind kind = Kind::kBox;
  Vec2 center{};
  /// Full width and height of a box.
  Vec2 size{};
  /// Turn of a box, in degrees counter-clockwise.
  float angleDegrees = 0.0f;
  /// Radius of a circle.
  float radius = 0.0f;

  static QueryShape Box(Vec2 center, Vec2 size, float angleDegrees) {
    return {Kind::kBox, center, size, angleDegrees, 0.0f};
  }
  static QueryShape Circle(Vec2 center, float radius) {
    return {Kind::kCircle, center, {}, 0.0f, radius};
  }
};

}  // namespace engine
