#pragma once

#include <vector>

#include "engine/physics/RaycastHit.h"
#include "monsters/MonsterMove1.h"

/// The shell walker ("snail"). Stomps alternate: walking → curled (stands still, harmless from
/// the side) → kicked (spins away from the hero at the spinning speed, knocking off every
/// monster it runs into, harmful from the side) → curled again, and so on. The knock-off kill
/// ends it in any state.
class Monster2 : public MonsterMove1 {
 public:
  /// Radius of the circle a spinning shell knocks monsters off with, units.
  static constexpr float kKnockRadius = 0.26f;
  /// Spin of a kicked shell, degrees per second.
  static constexpr float kSpinDegreesPerSecond = 500.0f;

  Monster2();

  /// The child that carries the visible sprite and spins (set on the template).
  engine::Transform* Child = nullptr;
  /// Kicked: the shell spins and slides.
  bool _isRotate = false;
  /// Curled: the shell stands still.
  bool _stand = false;

  /// The base reset, then back to walking with an upright shell and this spawn's speeds.
  void OnEnable() override;
  void Update() override;
  /// Curls a walking or spinning shell; kicks a curled one away from the hero. No score.
  void KillMonsterMode1() override;

 private:
  /// Knocks off the first other monster the spinning shell overlaps.
  void KnockOthers();
  /// Turns the shell: clockwise while it faces right.
  void Spin();

  /// The tunable speeds, read at activation (units per second).
  float _walkSpeed = 0;
  float _spinSpeed = 0;
  std::vector<engine::RaycastHit> _knockHits;
};
