#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The hero's fireball: flies along `Direct` at 8 units per second, falls, bounces off the
/// ground, stops at a wall and knocks off the first monster it overlaps. Pooled: each spawn
/// starts it afresh.
class PlayerBullet : public engine::Component {
 public:
  /// Horizontal flight speed, units per second.
  static constexpr float kSpeed = 8.0f;
  /// Vertical speed of a bounce, units per second.
  static constexpr float kBounce = 4.0f;
  /// Seconds a stopped fireball lingers (its trail fading) before it returns to the pool.
  static constexpr float kRemoveDelay = 0.5f;

  PlayerBullet();

  // Template settings.
  engine::Transform* BulletTransform = nullptr;
  engine::Rigidbody* BulletRigidbody = nullptr;
  /// Flight direction: (-1, 0, 0) or (1, 0, 0); set by the thrower.
  engine::Vec3 Direct{-1, 0, 0};
  /// Radius of the circle collider (world units), read at start.
  float _radius = 0;
  engine::RaycastHit _hit;
  /// The flame trail.
  engine::ParticleSystem* FireEffect = nullptr;
  /// The picture; its object is hidden while the fireball lingers.
  engine::SpriteRenderer* Render = nullptr;
  /// Flying; false once its removal has started.
  bool IsActive = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  /// Stops, hides and schedules the return to the pool.
  void DelayRemove();
  /// Returns the fireball to the pool.
  void RemoveBullet();

 private:
  bool SolidWithin(engine::Vec2 direction) const;
  void HitMonsters();
};
