#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiBox.h"

namespace engine {

/// The rectangle of a UI element, placed in its parent's rectangle (the canvas at the top).
/// Canvas units, y upwards. Anchors are fractions of the parent's rectangle (0,0 bottom-left,
/// 1,1 top-right): equal anchors pin a point, different ones stretch with the parent. The pivot
/// (fractions of this rectangle) is the point `anchoredPosition` places, relative to the anchor
/// point, and the point the element scales about. `sizeDelta` is the size beyond the anchored
/// span (the plain size when the anchors are equal). The local scale is the transform's.
class UiRect : public Component {
 public:
  UiRect();

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  /// Pins to one point of the parent (anchors equal) with this size.
  void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
  /// Fills the parent, inset by `inset` on every side.
  void Stretch(float inset = 0);

  /// This rectangle in the parent's space, given the parent's rectangle.
  UiBox LayoutIn(const UiBox& parent) const;
  /// The transform's local scale (x, y).
  Vec2 localScale() const;
  void SetLocalScale(Vec2 scale);
};

}  // namespace engine
