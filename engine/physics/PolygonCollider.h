#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A polygon from its outline points (local units, relative to the offset), as given. A concave
/// outline becomes several convex pieces of at most 8 points (see DecomposeConvex); repeated,
/// colinear and degenerate input gives fewer pieces or none, never an error.
class PolygonCollider final : public Collider {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  /// The convex pieces the outline was cut into, in local units before the offset.
  const std::vector<std::vector<Vec2>>& pieces() const { return pieces_; }

 private:
  void EmitShapes(const Affine2& toBody, ShapeSink& sink) const override;

  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace engine
