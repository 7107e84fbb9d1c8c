#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

/// Turns its object continuously (the saw's blade); the saw switches it on and off.
class RotateParticle : public engine::Component {
 public:
  RotateParticle();

  /// Degrees per second of game time about x, y and z.
  engine::Vec3 RotateSpeed{0, 0, 10};
  engine::Transform* _transform = nullptr;

  void Start() override;
  void Update() override;
};
