#pragma once

#include "monsters/MonsterBase.h"

/// The fish a `SpawnFish` throws up from below the screen. It follows its launch arc under
/// light gravity and falls out of the level: the activation and death zones do not touch it,
/// so it never walks. The hero can stomp it even while standing on ground.
class Monster8 : public MonsterBase {
 public:
  /// Gravity scale of its arc: slow and high.
  static constexpr float kGravityScale = 0.5f;

  /// The base reset, then its light gravity and the tunable speed.
  void OnEnable() override;
  /// Nothing: no zone wakes or removes a fish.
  void OnTriggerEnter(engine::Collider& other) override;
};
