#pragma once

#include "engine/core/Vector.h"

namespace engine {

/// An axis-aligned rectangle in canvas units: origin at the canvas's bottom-left, y upwards,
/// the way UI layouts are written.
struct UiBox {
  Vec2 min{};
  Vec2 size{};

  constexpr Vec2 max() const { return min + size; }
  /// The point at fractions `f` of the box from its bottom-left corner.
  constexpr Vec2 PointAt(Vec2 f) const { return {min.x + size.x * f.x, min.y + size.y * f.y}; }
  constexpr bool operator==(const UiBox&) const = default;
};

/// How a UI element's own space maps to canvas units: a scale and an offset per axis (no
/// rotation). Each element scales its subtree about its pivot.
struct UiMap {
  Vec2 scale{1, 1};
  Vec2 offset{};

  constexpr Vec2 Apply(Vec2 p) const {
    return {offset.x + scale.x * p.x, offset.y + scale.y * p.y};
  }
  /// `box` in canvas units (corners sorted again when a negative scale mirrors it).
  UiBox Apply(const UiBox& box) const;
  /// The map of a child that scales by `localScale` about `pivot` (a point of this space).
  UiMap ScaledAbout(Vec2 pivot, Vec2 localScale) const;
};

}  // namespace engine
