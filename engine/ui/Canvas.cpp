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
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
}

void Canvas::OnEnable() {
  enabled_.push_back(this);
}

void Canvas::OnDisable() {
  std::erase(enabled_, this);
}

}  // namespace engine
