/*
 * Emits a rectangle as a four-point polygon; resizing only marks the shape dirty for a later
 * rebuild.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(Vec2 size) {
  if (size == size_) return;
  size_ = size;
  MarkShapeDirty();
}

void BoxCollider::EmitShapes(const Affine2& toBody, ShapeSink& sink) const {
  Vec2 half = size_ * 0.5f;
  Vec2 c = offset();
  // Mapping each corner, not the size, keeps rotation and skew: size (2, 1) at offset 0 starts
  // from (-1, -0.5).
  Vec2 corners[4] = {
      toBody.Apply({c.x - half.x, c.y - half.y}),
      toBody.Apply({c.x + half.x, c.y - half.y}),
      toBody.Apply({c.x + half.x, c.y + half.y}),
      toBody.Apply({c.x - half.x, c.y + half.y}),
  };
  sink.AddPolygon(corners, 4);
}

}  // namespace engine
