#pragma once

#include <vector>

#include "engine/core/Vector.h"

namespace engine {

/// Splits the simple polygon `outline` into convex pieces of at most `maxVertices` points each,
/// counter-clockwise, appended to `pieces`. The outline may run either way round and may
/// repeat its first point at the end; repeated and colinear points are dropped. A concave
/// outline is cut into triangles by ear clipping and neighbouring pieces are merged back while
/// the result stays convex and small enough. Degenerate input (fewer than three distinct
/// points, no area) gives no pieces; a self-crossing outline gives the pieces that could be
/// cut. `maxVertices` must be at least 3.
void DecomposeConvex(const std::vector<Vec2>& outline, int maxVertices,
                     std::vector<std::vector<Vec2>>& pieces);

}  // namespace engine
