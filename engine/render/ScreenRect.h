#pragma once

#include "engine/core/Vector.h"

namespace engine {

/// A rectangle in screen pixels of the view: origin at the view's top-left corner, y downwards.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;

  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
  }
  constexpr bool operator==(const ScreenRect&) const = default;
  /// The overlap of two rectangles (empty, w or h 0, when they do not meet).
  ScreenRect Intersect(const ScreenRect& o) const;
};

/// A rectangle in texture pixels: origin at the image's top-left corner, y downwards.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
