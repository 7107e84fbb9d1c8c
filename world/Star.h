#pragma once

#include "engine/core/Component.h"
#include "world/PowerUpMotion.h"

/// The invincibility star: rises out of its block, then bounces along; the hero's touch
/// starts the star companion, which times the invincibility.
class Star : public engine::Component {
 public:
  Star() { SetCallbacks(0); }

  void Awake() override;
  void OnDisable() override;
  /// Emergence, right after it was spawned at the block's centre.
  void Init();
  /// End of emergence: it starts bouncing along.
  void ActiveMushroom();
  /// Collected by the hero.
  virtual void PlayerHitStar();

 private:
  PowerUpMotion::Parts parts_;
};
