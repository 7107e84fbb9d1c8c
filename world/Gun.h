#pragma once

#include <string>

#include "world/BasicBox.h"

namespace engine {
class Collider;
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The cannon: awake while the activation zone covers it, it shoots at a hero on its left,
/// at once when it can and then every `TimeAttack` seconds. The shot timer runs asleep too.
class Gun : public BasicBox {
 public:
  bool IsFacingRight = false;
  /// The template of the bullet it fires.
  std::string BulletTemplate = "GunBullet";
  /// The cannon's picture; flipped when it faces right.
  engine::SpriteRenderer* GunRender = nullptr;
  /// The muzzle: bullets start at its position.
  engine::Transform* GunTransfrom = nullptr;
  /// Seconds between shots.
  float TimeAttack = 5;
  /// Seconds since the last shot.
  float _countTime = 0;

  Gun() { SetCallbacks(kUpdate); }

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  /// Fires one bullet from the muzzle, flying the way the cannon faces.
  void Attack();

 private:
  void FaceLeft();
};
