#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "platforms/HeroSweep.h"

/// A platform that drops 3 units and leaves the level soon after the hero lands on it. Dropping
/// onto the hero (he stepped off and under it) it shoves him down when he is in the air, lets
/// him slip out when he is at its edge, and otherwise breaks off there and then: it leaves the
/// level as it would at the end of its drop, never pressing him into the ground.
class platform_gravity : public engine::Component {
 public:
  /// Seconds from the landing to the drop, the drop's length and its duration.
  static constexpr float kFallDelay = 0.1f;
  static constexpr float kFallDistance = 3.0f;
  static constexpr float kFallSeconds = 1.0f;

  platform_gravity();

  /// The drop has been triggered.
  bool IsActive = false;

  /// Puts the platform at `position` (world, z 0).
  void Init(engine::Vec3 position);
  /// Starts the drop: ever faster, then the platform is recycled.
  void Fall();

  /// A reused platform never inherits a drop.
  void OnEnable() override;
  /// Only the hero landing on it from above starts the drop.
  void OnCollisionEnter(const engine::Collision& collision) override;
  /// After the frame's tweens: the drop never presses the hero into the ground.
  void LateUpdate() override;

 private:
  /// Back to the pool.
  void Leave();

  bool dropping_ = false;
  engine::Vec3 lastPosition_{};
  HeroSweep sweep_;
};
