#include "engine/render/DrawList.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// A float's bits as an unsigned number that grows with the float (negative ones flipped).
uint32_t OrderedBits(float value) {
  if (value == 0) value = 0;  // -0 and +0 sort together
  uint32_t bits = std::bit_cast<uint32_t>(value);
  return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

constexpr int kOrderBias = 32768;
}  // namespace

uint64_t DrawList::Key(int layerRank, int sortingOrder, float depth) {
  uint64_t rank = static_cast<uint64_t>(std::clamp(layerRank, 0, 0xFFFF));
  uint64_t order = static_cast<uint64_t>(std::clamp(sortingOrder + kOrderBias, 0, 0xFFFF));
  // Farther (larger z) first: the complement puts larger depths at smaller keys.
  uint64_t nearness = ~OrderedBits(depth);
  return (rank << 48) | (order << 32) | (nearness & 0xFFFFFFFFu);
}

DrawItem DrawList::ItemFor(Renderer& renderer) {
  return {Key(SortingLayers::Rank(renderer.sortingLayer), renderer.sortingOrder,
              renderer.transform().position().z),
          renderer.creationIndex(), &renderer};
}

void DrawList::Clear() {
  items_.clear();
  builtScene_ = nullptr;
}

void DrawList::Build(const Scene& scene) {
  if (&scene == builtScene_ && Renderer::EnabledVersion() == builtVersion_) {
    // The same renderers as last frame: refresh their keys; the last order usually still holds.
    for (DrawItem& item : items_) item = ItemFor(*item.renderer);
  } else {
    Collect(scene);
  }
  Sort();
}

void DrawList::Collect(const Scene& scene) {
  items_.clear();
  for (Renderer* renderer : Renderer::Enabled()) {
    if (&renderer->scene() == &scene) items_.push_back(ItemFor(*renderer));
  }
  builtScene_ = &scene;
  builtVersion_ = Renderer::EnabledVersion();
}

void DrawList::Sort() {
  auto before = [](const DrawItem& a, const DrawItem& b) { return DrawsBefore(a, b); };
  if (!std::is_sorted(items_.begin(), items_.end(), before)) {
    std::sort(items_.begin(), items_.end(), before);
  }
}

}  // namespace engine
