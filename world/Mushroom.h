#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

/// The base of the mushroom-kind power-ups: rising out of the block, coming alive, and the
/// collect operation the hero calls (each kind adds its own effect on the hero).
class Mushroom : public engine::Component {
 public:
  Mushroom() { SetCallbacks(0); }

  /// The picture; drawn behind the block while rising.
  engine::SpriteRenderer* Render = nullptr;
  /// The body the hero finds; off while rising and once collected.
  engine::Collider* MushroomCollider = nullptr;
  /// Falls under gravity once alive.
  engine::Rigidbody* Rigid = nullptr;

  void OnDisable() override;
  /// Emergence of a walking mushroom, right after it was spawned at the block's centre.
  void Init();
  /// Emergence of the fire item, which stays where it rose.
  void Init2();
  /// End of a walking mushroom's emergence: it starts walking.
  void ActiveMushroom();
  /// End of the fire item's emergence.
  void ActiveFireItem();
  /// Collected by the hero: shrinks away and goes back to the pool.
  virtual void PlayerHitMushRoom();
};
