#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Collider;
class Rigidbody;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// A cannon bullet: flies straight along `Direct` until stomped (then it drops, harmless), and
/// goes back to the pool once it has left the activation zone.
class GunBullet : public engine::Component {
 public:
  /// The picture; drawn flying left, mirrored for the right.
  engine::SpriteRenderer* Render = nullptr;
  engine::Rigidbody* GunBulletRigid = nullptr;
  engine::Transform* GunBulletTransform = nullptr;
  /// The hazard the hero meets (tagged "GunBullet"); off once stomped.
  engine::Collider* GunBulletCollider = nullptr;
  /// Direction of flight.
  engine::Vec3 Direct{-1, 0, 0};
  /// World units per second.
  float Speed = 0;
  /// Flying.
  bool IsActive = true;

  GunBullet() { SetCallbacks(kUpdate); }

  void OnEnable() override;
  void Update() override;
  void OnTriggerExit(engine::Collider& other) override;
  /// Aims a fired bullet: right when `direct`, else left.
  void Init(bool direct);
  /// Stomped: it stops, drops under gravity and no longer hurts.
  void KillGunBulllet();

 private:
  /// Set while the hazard collider is being switched off: the exits that sends are not the
  /// bullet leaving the activation zone.
  bool switchingOff_ = false;
};
