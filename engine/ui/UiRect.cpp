/*
 * Turns anchors, pivot, position and size into a box in the parent's space; the scale stays in the
 * transform.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/Transform.h"

namespace engine {

UiRect::UiRect() {
  SetCallbacks(0);
}

void UiRect::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {-2 * inset, -2 * inset};
  anchoredPosition = {};
}

// For a parent spanning 0 to 200, anchors 0 and 1, pivot 0.5, sizeDelta -20 and position 5, the
// pivot lands at 105 and the box spans 15 to 195.
UiBox UiRect::LayoutIn(const UiBox& parent) const {
  Vec2 low = parent.PointAt(anchorMin);
  Vec2 high = parent.PointAt(anchorMax);
  Vec2 span = high - low;
  Vec2 size = span + sizeDelta;
  Vec2 pivotAt = Vec2{low.x + span.x * pivot.x, low.y + span.y * pivot.y} + anchoredPosition;
  return {{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y}, size};
}

Vec2 UiRect::localScale() const {
  return transform().localScale().xy();
}

void UiRect::SetLocalScale(Vec2 scale) {
  Vec3 s = transform().localScale();
  transform().SetLocalScale({scale.x, scale.y, s.z});
}

}  // namespace engine
