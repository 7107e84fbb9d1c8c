#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class Scene;

/// One renderer's place in the frame's draw order.
struct DrawItem {
  /// Sorting layer rank, sorting order and depth packed so that a smaller key draws first:
  /// rank in the top bits, then the order (clamped to 16 bits), then the depth (larger world z
  /// is farther, so it gets the smaller key).
  uint64_t key = 0;
  /// Creation order, the last tie-breaker.
  uint64_t creation = 0;
  Renderer* renderer = nullptr;
};

/// The frame's renderers in draw order. Rebuilt every frame; its storage is kept, so a steady
/// frame allocates nothing, and when the set of renderers has not changed the last order is
/// reused and only checked, so a frame where nothing changes its place costs one pass.
class DrawList {
 public:
  /// Collects the enabled renderers of `scene` and sorts them.
  void Build(const Scene& scene);
  const std::vector<DrawItem>& items() const { return items_; }
  void Clear();

  /// True when `a` is drawn before (under) `b`.
  static bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    return a.key != b.key ? a.key < b.key : a.creation < b.creation;
  }
  /// The item a renderer would have now.
  static DrawItem ItemFor(Renderer& renderer);
  /// The packed key of a layer rank, a sorting order and a depth.
  static uint64_t Key(int layerRank, int sortingOrder, float depth);

 private:
  void Collect(const Scene& scene);
  void Sort();

  std::vector<DrawItem> items_;
  const Scene* builtScene_ = nullptr;
  uint64_t builtVersion_ = 0;
};

}  // namespace engine
