/*
 * Cuts an outline into convex pieces once, when the points are set, and hands those stored pieces
 * to the sink whenever shapes are emitted.
 */
#include "engine/physics/PolygonCollider.h"

#include <utility>

#include "engine/physics/ConvexDecomposition.h"

namespace engine {

namespace {
constexpr int kMaxPieceVertices = 8;  // Box2D's limit per polygon
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  pieces_.clear();
  DecomposeConvex(points_, kMaxPieceVertices, pieces_);
  MarkShapeDirty();
}

void PolygonCollider::EmitShapes(const Affine2& toBody, ShapeSink& sink) const {
  // Large enough because SetPoints passes the same limit to DecomposeConvex.
  Vec2 mapped[kMaxPieceVertices];
  for (const std::vector<Vec2>& piece : pieces_) {
    int count = 0;
    for (Vec2 p : piece) mapped[count++] = toBody.Apply(p + offset());
    sink.AddPolygon(mapped, count);
  }
}

}  // namespace engine
