#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Rigidbody;
}

/// The classic boss's lobbed shot: thrown up and forward, tumbling, it falls under gravity and
/// goes back to the pool when it meets a collider tagged "Ground".
class BossBullet2 : public engine::Component {
 public:
  /// Ranges of the throw, units per second, and its spin.
  static constexpr float kMinAcross = 1.0f, kMaxAcross = 3.0f;
  static constexpr float kMinUp = 3.0f, kMaxUp = 4.0f;
  static constexpr float kTorque = 200.0f;

  BossBullet2();

  /// Its body (set on the template).
  engine::Rigidbody* Rigid = nullptr;

  /// Puts the bomb at `position` (depth 0) and throws it left when `direct`, else right.
  void Init(engine::Vec3 position, bool direct);
  void OnTriggerEnter(engine::Collider& other) override;
};
