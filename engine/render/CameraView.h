#pragma once

#include "engine/core/Vector.h"

namespace engine {

/// An orthographic view of the world on a screen: world point `center` appears at the middle of
/// a view of `viewSize` pixels, and `halfHeight` world units fill half its height. Screen
/// coordinates have their origin at the view's top-left corner, y downwards; world y is upwards.
struct CameraView {
  Vec2 center;
  /// World units from the middle of the view to its top edge.
  float halfHeight = 5;
  /// The view in pixels.
  Vec2 viewSize{1280, 720};
  /// Where the view's top-left corner lies on the surface drawn to (pixels); zero unless the
  /// view is a part of it.
  Vec2 origin{0, 0};

  /// Screen pixels per world unit.
  float pixelsPerUnit() const { return viewSize.y / (2 * halfHeight); }
  float aspect() const { return viewSize.x / viewSize.y; }
  /// World units from the middle of the view to its right edge.
  float halfWidth() const { return halfHeight * aspect(); }

  Vec2 WorldToScreen(Vec2 world) const {
    float ppu = pixelsPerUnit();
    return {origin.x + (world.x - center.x) * ppu + viewSize.x * 0.5f,
            origin.y + viewSize.y * 0.5f - (world.y - center.y) * ppu};
  }
  Vec2 ScreenToWorld(Vec2 screen) const {
    float ppu = pixelsPerUnit();
    return {center.x + (screen.x - origin.x - viewSize.x * 0.5f) / ppu,
            center.y + (viewSize.y * 0.5f - (screen.y - origin.y)) / ppu};
  }
};

}  // namespace engine
