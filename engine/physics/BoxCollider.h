#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A rectangle centred on the collider's offset, in the object's local frame.
class BoxCollider final : public Collider {
 public:
  /// Full width and height in local units (1 × 1 by default); a zero side gives no shape.
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  void EmitShapes(const Affine2& toBody, ShapeSink& sink) const override;

  Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
