#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Renderer;
class Scene;

/// One renderer's place in the frame's draw order.
struct DrawItem {
  int layerRank = 0;
  int order = 0;
  /// World z; larger is farther, so drawn earlier.
  float depth = 0;
  uint64_t creation = 0;
  Renderer* renderer = nullptr;
};

/// The frame's renderers in draw order. Rebuilt every frame; its storage is kept, so a steady
/// frame allocates nothing.
class DrawList {
 public:
  /// Collects the enabled renderers of `scene` and sorts them.
  void Build(const Scene& scene);
  const std::vector<DrawItem>& items() const { return items_; }
  void Clear() { items_.clear(); }

  /// True when `a` is drawn before (under) `b`.
  static bool DrawsBefore(const DrawItem& a, const DrawItem& b);
  /// The item a renderer would have now.
  static DrawItem ItemFor(Renderer& renderer);

 private:
  std::vector<DrawItem> items_;
};

}  // namespace engine
