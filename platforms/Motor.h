#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

/// The saw of Modern levels: it stands still until the activation zone reaches it, then spins
/// for good (its RotateParticle turns it). Its trigger hurts the hero like a fire bar.
class Motor : public engine::Component {
 public:
  Motor() { SetCallbacks(0); }

  /// Puts the saw at `position` (world, z 0).
  void Init(engine::Vec3 position);
  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
