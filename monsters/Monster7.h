#pragma once

#include "engine/core/Vector.h"
#include "monsters/MonsterMove1.h"

/// The hopping walker: walks like any walker and hops whenever its feet touch ground.
class Monster7 : public MonsterMove1 {
 public:
  /// Length of the ground ray under its feet, units.
  static constexpr float kGroundRay = 0.11f;
  /// Vertical speed of each hop, units per second.
  static constexpr float kHopSpeed = 4.0f;

  /// Origin of its ground ray (set on the template).
  engine::Transform* MonsterTransform = nullptr;
  engine::Vec3 Direct{};
  engine::Vec3 _topPosition{};
  engine::Vec3 _bottomPosition{};

  /// The base reset, then lighter gravity and the mirrored scale its art is drawn for.
  void OnEnable() override;
  /// Reads its walking speed from the tunables.
  void Start() override;
  void Update() override;
  /// Both kills play "Die" first.
  void KillMonsterMode1() override;
  void KillMonsterMode2() override;
};
