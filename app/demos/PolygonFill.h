#pragma once

#include <vector>

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace app {

/// Fills convex polygons (in the object's local units) with one colour: how the demo shows a
/// polygon collider's pieces.
class PolygonFill : public engine::Renderer {
 public:
  /// Each piece convex, points in order around it.
  std::vector<std::vector<engine::Vec2>> pieces;
  engine::Color color = engine::Color::White();

  void Draw(engine::RenderBackend& target, const engine::CameraView& view) override;
};

}  // namespace app
