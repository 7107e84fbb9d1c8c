#pragma once

#include "engine/core/Vector.h"
#include "monsters/MonsterBase.h"

/// The vertical flyer ("vbird"): floats, and once awake patrols up and down through 2 units
/// centred on the place it was put. A stomp drops it out of the air.
class Monster6 : public MonsterBase {
 public:
  /// Half the patrol's height, units.
  static constexpr float kPatrolHalfHeight = 1.0f;

  engine::Rigidbody* MonsterRigidbody = nullptr;
  engine::Transform* MonsterTransform = nullptr;
  engine::Vec3 Direct{};
  /// The patrol's turning heights (world positions).
  engine::Vec3 _topPosition{};
  engine::Vec3 _bottomPosition{};
  bool _isMovingUp = true;
  /// Where the level builder put it: the middle of the patrol.
  engine::Vec3 placedPosition{};

  /// The base reset, then no gravity: it floats.
  void OnEnable() override;
  /// Reads its speed from the tunables.
  void Start() override;
  void Update() override;
  /// Called by the level builder right after placing it: the patrol band around that place.
  void SetPosition();
  /// Falls, upside down, with "Die", then the knock-off kill.
  void KillMonsterMode1() override;
};
