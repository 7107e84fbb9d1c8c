#pragma once

// Conversions between our vectors and Box2D's; private to engine/physics.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <numbers>

#include "engine/core/Vector.h"

namespace engine {

inline constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / std::numbers::pi_v<float>;

inline b2Vec2 ToB2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
  return {v.x, v.y};
}

}  // namespace engine
