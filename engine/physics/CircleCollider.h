#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A circle centred on the collider's offset. Under a non-uniform scale it stays a circle, of
/// the radius times the larger of the two scale factors.
class CircleCollider final : public Collider {
 public:
  /// Radius in local units (0.5 by default); zero gives no shape.
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void EmitShapes(const Affine2& toBody, ShapeSink& sink) const override;

  float radius_ = 0.5f;
};

}  // namespace engine
