#pragma once

#include "engine/core/Vector.h"
#include "monsters/MonsterBase.h"

/// The hopper, kept for objects placed by hand (no level builder places it): hops whenever its
/// foot point is inside ground, walks along `Direct` at a fixed speed and turns at walls. A
/// stomp knocks it off, upside down.
class Monster5 : public MonsterBase {
 public:
  /// Vertical speed of each hop, units per second.
  static constexpr float kHopSpeed = 3.5f;
  /// Reach of the wall ray, and its height above the foot point, units.
  static constexpr float kWallRay = 0.4f;
  static constexpr float kWallRayHeight = 0.01f;
  /// Walking speed, units per second.
  static constexpr float kWalkSpeed = 2.0f;

  engine::Rigidbody* MonsterRigidbody = nullptr;
  /// The foot point its ground and wall tests start from (set on the template).
  engine::Transform* MonsterTransform = nullptr;
  /// Walking direction, x = −1 or +1 (set on the template).
  engine::Vec3 Direct{-1, 0, 0};

  /// Gravity 1 for its body, the tunable speed.
  void Start() override;
  void Update() override;
  /// Upside down, "Die", then the knock-off kill: never squashed.
  void KillMonsterMode1() override;
};
