#pragma once

#include "world/BasicItem.h"

namespace engine {
class Transform;
}

/// The rotating fire bar: its arm turns about the screen axis at a steady rate.
class FireRotate : public BasicItem {
 public:
  /// The arm that turns.
  engine::Transform* FireRotateTransform = nullptr;
  /// Degrees per second; positive turns clockwise.
  float Speed = 0;

  FireRotate() { SetCallbacks(kUpdate); }

  void Update() override;
};
