#pragma once

#include <algorithm>

#include "engine/core/Vector.h"

namespace engine {

/// An axis-aligned box in world units: a centre and a full size.
struct Bounds {
  Vec2 center{};
  Vec2 size{};

  static Bounds FromMinMax(Vec2 min, Vec2 max) { return {(min + max) * 0.5f, max - min}; }

  /// Half the size.
  Vec2 extents() const { return size * 0.5f; }
  Vec2 min() const { return center - extents(); }
  Vec2 max() const { return center + extents(); }
  /// Points on the edge count as inside.
  bool Contains(Vec2 p) const {
    Vec2 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  }
  /// Boxes that share an edge count as intersecting.
  bool Intersects(const Bounds& o) const {
    Vec2 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return lo.x <= ohi.x && olo.x <= hi.x && lo.y <= ohi.y && olo.y <= hi.y;
  }
  /// The smallest box holding both.
  Bounds Union(const Bounds& o) const {
    Vec2 lo = min(), hi = max(), olo = o.min(), ohi = o.max();
    return FromMinMax({std::min(lo.x, olo.x), std::min(lo.y, olo.y)},
                      {std::max(hi.x, ohi.x), std::max(hi.y, ohi.y)});
  }
};

}  // namespace engine
