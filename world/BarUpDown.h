#pragma once

#include <vector>

#include "world/BasicBox.h"

namespace engine {
class Transform;
}

/// A set of bars travelling upward in a loop: bar i starts 3·i units up, each rises at `Speed`
/// and wraps from 9 units back to 0 in the same physics step, so three bars loop seamlessly.
class BarUpDown : public BasicBox {
 public:
  /// Spacing of the bars at creation, and the height at which a bar wraps (world units).
  static constexpr float kSpacing = 3.0f;
  static constexpr float kWrapHeight = 9.0f;

  /// World units per second.
  float Speed = 0;
  /// The bars.
  std::vector<engine::Transform*> Items;

  BarUpDown() { SetCallbacks(kFixedUpdate); }

  void Awake() override;
  void FixedUpdate() override;
  /// The builder places it at a cell's centre; the loop starts a unit lower.
  void InitBox() override;
};
