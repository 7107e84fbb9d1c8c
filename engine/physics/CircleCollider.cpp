/*
 * Emits one circle in the body's frame; a changed radius marks the shape dirty.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  MarkShapeDirty();
}

void CircleCollider::EmitShapes(const Affine2& toBody, ShapeSink& sink) const {
  // Lengths ignore rotation and mirroring: scales 2 and 3 turn radius 0.5 into 1.5.
  float scaleX = std::hypot(toBody.a, toBody.b);
  float scaleY = std::hypot(toBody.c, toBody.d);
  sink.AddCircle(toBody.Apply(offset()), std::fabs(radius_) * std::max(scaleX, scaleY));
}

}  // namespace engine
