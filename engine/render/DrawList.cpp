#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

bool DrawList::DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  return a.creation < b.creation;
}

DrawItem DrawList::ItemFor(Renderer& renderer) {
  return {SortingLayers::Rank(renderer.sortingLayer), renderer.sortingOrder,
          renderer.transform().position().z, renderer.creationIndex(), &renderer};
}

void DrawList::Build(const Scene& scene) {
  items_.clear();
  for (Renderer* renderer : Renderer::Enabled()) {
    if (&renderer->scene() != &scene) continue;
    items_.push_back(ItemFor(*renderer));
  }
  std::sort(items_.begin(), items_.end(), DrawsBefore);
}

}  // namespace engine
