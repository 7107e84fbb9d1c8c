/*
 * Maps boxes to canvas units and composes nested scales.
 */
#include "engine/ui/UiBox.h"

#include <algorithm>

namespace engine {

UiBox UiMap::Apply(const UiBox& box) const {
  Vec2 a = Apply(box.min);
  Vec2 b = Apply(box.max());
  Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
  Vec2 high{std::max(a.x, b.x), std::max(a.y, b.y)};
  return {low, high - low};
}

// From an identity map, pivot 10 and scale 2 give offset -10, so point 10 stays at 20 - 10 = 10.
UiMap UiMap::ScaledAbout(Vec2 pivot, Vec2 localScale) const {
  // child(p) = this(pivot + (p - pivot) * s)
  return {{scale.x * localScale.x, scale.y * localScale.y},
          {offset.x + scale.x * pivot.x * (1 - localScale.x),
           offset.y + scale.y * pivot.y * (1 - localScale.y)}};
}

}  // namespace engine
