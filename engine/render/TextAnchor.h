#pragma once

namespace engine {

/// Where a text block sits relative to its anchor point (world text) or inside its box (screen
/// text): vertical upper/middle/lower × horizontal left/center/right. The horizontal part also
/// aligns the lines of a multi-line text.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// 0 left, 0.5 center, 1 right.
constexpr float HorizontalFraction(TextAnchor anchor) {
  return static_cast<int>(anchor) % 3 * 0.5f;
}
/// 0 upper, 0.5 middle, 1 lower (screen direction, y downwards).
constexpr float VerticalFraction(TextAnchor anchor) {
  return static_cast<int>(anchor) / 3 * 0.5f;
}

}  // namespace engine
