#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "platforms/platformbase.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// A lift that climbs through five corner points, alternately `Width` to the right, `Height`
/// apart, and back down the same way, reversing at the first and the last point.
class platform_zigzag : public platformbase {
 public:
  platform_zigzag();

  /// The transform that moves, in world space (set on the template).
  engine::Transform* PlatformTransform = nullptr;
  /// Its own picture, whose width shifts the path (set on the template).
  engine::SpriteRenderer* Render = nullptr;
  bool IsMovingLeft = false;
  float Width = 3;
  float Height = 3;
  int MoveSpeed = 2;
  std::vector<engine::Vec3> ListPoint;
  int Leng = 0;
  /// The corner point being approached.
  int MoveIndex = 0;
  /// Walking the list forwards.
  bool Sign = true;

  static constexpr int kCorners = 5;

  /// Builds the corner points from `position` and puts the platform on the first.
  void Init(engine::Vec3 position);
  void Update() override;

 private:
  void NextCorner();
};
