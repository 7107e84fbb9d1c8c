/*
 * Computes the overlap of two rectangles by comparing their edges.
 */
#include "engine/render/ScreenRect.h"

#include <algorithm>

namespace engine {

ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
  float left = std::max(x, o.x);
  float top = std::max(y, o.y);
  float right = std::min(x + w, o.x + o.w);
  float bottom = std::min(y + h, o.y + o.h);
  // Touching edges, such as 0..10 and 10..20, give an empty result.
  if (right <= left || bottom <= top) return {left, top, 0, 0};
  return {left, top, right - left, bottom - top};
}

}  // namespace engine
