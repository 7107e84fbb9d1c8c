#pragma once

#include "engine/core/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/render/ScreenRect.h"

namespace engine {

/// How the world is drawn at the art's own resolution: into a small target of whole art pixels,
/// which is then scaled once into the view. The camera's position is split into whole art
/// pixels (where the target starts in the world) and the fraction left over, which shifts the
/// scaled picture by less than one art pixel, so scrolling stays smooth on a large screen.
///
/// The world always fills the whole view, the same area the interface is laid out in: the
/// scale is a whole number when one fills the view's height (to within half a view pixel),
/// otherwise the exact fractional scale that fills it (nearest sampling either way).
struct ArtResolution {
  /// How far from the view's height a whole scale may land and still count as filling it.
  static constexpr float kIntegerFillSlack = 0.5f;

  /// The target in art pixels: the camera's view plus one pixel for the sub-pixel remainder.
  int targetWidth = 0;
  int targetHeight = 0;
  /// The world as the target sees it (pixels of the target, `artPixelsPerUnit` per unit).
  CameraView targetView;
  /// Where the whole target lands in the view, in view pixels (it overhangs the world's area
  /// by the sub-pixel remainder).
  ScreenRect dest;
  /// The world's area in the view: the whole view.
  ScreenRect worldArea;
  /// The camera's view mapped onto `worldArea`, for what is drawn at the view's resolution.
  CameraView screenView;
  /// View pixels per art pixel.
  float scale = 1;
  bool integerScale = false;

  /// The plan for a camera at `center` showing `halfHeight` world units above and below it in
  /// a view of `viewPixels`, for art of `artPixelsPerUnit` pixels per world unit. An empty
  /// plan (targetWidth 0) when the view or the camera has no size.
  static ArtResolution Plan(Vec2 viewPixels, Vec2 center, float halfHeight, float artPixelsPerUnit);
};

}  // namespace engine
