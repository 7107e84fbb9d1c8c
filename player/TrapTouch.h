#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"

namespace engine {
class Collider;
}

/// The trap boxes of Modern levels (spikes, lava): solid like ground, so a hero whom nothing can
/// hurt stands and walks on them, and deadly to touch from any side otherwise. Fire bars, jets
/// and saws share their tag but are triggers; a trap is the solid one.
class TrapTouch {
 public:
  static bool IsTrap(const engine::Collider& collider);
  /// What the hero's feet rest on: a collider on `groundMask`'s layers, or a trap.
  static bool GroundOrTrap(const engine::Collider& collider, uint32_t groundMask);
  /// A trap touching the body with its bottom centre at `feet` and of size `body`, looked for on
  /// `mask`'s layers: under the middle half of the feet or over the head, or at a side along
  /// the body's height. Ground that ends flush against a trap is stood on safely up to the
  /// trap's edge. Null when there is none; `scratch` is reused.
  static engine::Collider* Touching(engine::Vec2 feet, engine::Vec2 body, uint32_t mask,
                                    std::vector<engine::Collider*>& scratch);
};
