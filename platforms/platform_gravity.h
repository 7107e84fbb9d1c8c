#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

/// A platform that drops 3 units and leaves the level soon after the hero lands on it.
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
};
