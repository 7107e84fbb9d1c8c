#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

/// Spins its object about the vertical axis at 100 degrees per second of game time.
class Rotate : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 100.0f;

  Rotate();

  /// The Euler angles (degrees) set each frame.
  engine::Vec3 angle{};

  void Start() override;
  void Update() override;
};
