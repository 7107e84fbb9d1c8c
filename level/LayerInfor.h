#pragma once

#include <vector>

namespace engine {
class ScrollingBackground;
}

/// The scrolling layers of one background group, in child order (0 farthest, then 1, then 2).
struct LayerInfor {
  /// Not owned: the renderers live on the group's child objects.
  std::vector<engine::ScrollingBackground*> MeshLayers;
};
