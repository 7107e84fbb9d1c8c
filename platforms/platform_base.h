#pragma once

#include "engine/core/Vector.h"
#include "platforms/platformbase.h"

namespace engine {
class Transform;
}

/// A platform that shuttles between two points at a constant speed, turning at once at each end.
class platform_base : public platformbase {
 public:
  /// The transform that moves, in its parent's local space (set on the template).
  engine::Transform* PlatformTransform = nullptr;
  engine::Vec2 Point1{};
  engine::Vec2 Point2{};
  /// Heading for Point1 (true) or Point2 (false).
  bool IsMovingLeft = false;
  /// Path length, or half of it for InitBig, in units.
  float Radius = 3;
  /// Units per second.
  int MoveSpeed = 2;

  /// The shuttles stop the hero's run whether or not he is steering, and carry him.
  void OnTriggerEnter(engine::Collider& other) override;

  /// Puts the platform at `position` (local).
  virtual void Init(engine::Vec3 position);
  /// Puts the platform at `position` (local).
  virtual void InitBig(engine::Vec3 position);

 protected:
  /// One frame of the shuttle along `axis` (0 = x, 1 = y).
  void Shuttle(int axis);
};
