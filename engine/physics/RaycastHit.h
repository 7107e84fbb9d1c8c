#pragma once

#include "engine/core/Vector.h"

namespace engine {

class Collider;

/// The result of a ray or shape cast. Falsy when nothing was hit.
struct RaycastHit {
  /// What was hit; null when nothing was.
  Collider* collider = nullptr;
  /// World point of first contact, in world units. For a shape that already overlapped the
  /// query at its start: the query's start (ray origin or cast centre).
  Vec2 point{};
  /// Surface normal at the hit, unit length, pointing back toward the query; −direction for a
  /// hit at the start.
  Vec2 normal{};
  /// Distance travelled along the (normalised) direction before the hit, in world units.
  float distance = 0.0f;
  /// distance / the query's distance, in [0, 1]; 0 for a hit at the start.
  float fraction = 0.0f;

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
