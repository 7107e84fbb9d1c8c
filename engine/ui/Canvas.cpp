#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

Canvas::Canvas() {
  SetCallbacks(0);
}

float Canvas::ScaleFactor(Vec2 screenSize) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return constantScale;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  if (screenSize.x <= 0 || screenSize.y <= 0) return 1;
  // Blending in log space keeps the result between the two ratios for any match value, and
  // treats "twice as wide" and "half as tall" alike.
  float logWidth = std::log2(screenSize.x / referenceResolution.x);
  float logHeight = std::log2(screenSize.y / referenceResolution.y);
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void Canvas::RootCanvases(const Scene& scene, std::vector<Canvas*>& roots) {
  roots.clear();
  for (Canvas* canvas : enabled_) {
    if (&canvas->scene() != &scene) continue;
    const Transform* parent = canvas->transform().parent();
    if (!parent || !parent->gameObject().GetComponentInParent<Canvas>()) roots.push_back(canvas);
  }
  // A stable insertion sort: a handful of canvases, and unlike std::stable_sort it never
  // takes a temporary buffer from the heap.
  for (size_t i = 1; i < roots.size(); ++i) {
    Canvas* moving = roots[i];
    size_t j = i;
    for (; j > 0 && roots[j - 1]->sortingOrder > moving->sortingOrder; --j) roots[j] = roots[j - 1];
    roots[j] = moving;
  }
}

void Canvas::OnEnable() {
  enabled_.push_back(this);
}

void Canvas::OnDisable() {
  std::erase(enabled_, this);
}

}  // namespace engine
