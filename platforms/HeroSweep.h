#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

/// The sweeps of the hero's body that keep a moving platform from shutting him inside solid
/// ground: what stops him when a platform carries him, and what happens to him when a
/// platform's solid body moves into him.
class HeroSweep {
 public:
  HeroSweep();

  /// The first solid obstacle outside `platform` that the hero's body meets along `travel`,
  /// looking a skin further so that he is stopped before he touches it; null when the way is
  /// free.
  const engine::RaycastHit* Obstacle(engine::Vec2 travel, const engine::Transform& platform);

  /// After `plank` moved by `travel`: keeps its solid body out of the hero. Moving into him, it
  /// shoves him along, or lets him slip out past its edge when less than half of him is under
  /// it. False when neither is possible without pressing him into solid ground: the plank
  /// must then give way.
  bool KeepOut(engine::GameObject& plank, engine::Vec2 travel);

 private:
  /// Casts the hero's body, a skin smaller than it is, along `direction`, looking a skin
  /// further than `distance`; the first solid hit outside `platform`.
  const engine::RaycastHit* FirstSolid(engine::Collider& body, engine::Vec2 direction,
                                       float distance, const engine::Transform& platform);

  std::vector<engine::RaycastHit> hits_;
};
