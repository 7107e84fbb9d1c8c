#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "engine/render/CameraView.h"

namespace engine {

struct DrawItem;
class Renderer;
class RenderBackend;
class Texture;

/// The quads of a run of static renderers (tiles), worked out once and kept in whole art
/// pixels of the world, in groups of neighbours so that a frame skips whole groups out of view
/// instead of placing every tile. The quads are drawn in the renderers' draw order; quads of one
/// texture in a row still go to the back end's batch as one call.
///
/// Valid while the run holds the same renderers in the same order (checked every frame); a
/// static renderer that changes its sprite, colour, flips or place while enabled is not seen
/// (see `Renderer::isStatic`).
class StaticBatch {
 public:
  /// True when it was built from exactly these renderers, in this order.
  bool Matches(const DrawItem* items, std::size_t count) const;
  /// Works the quads out from the renderers as `view` (a view at whole art pixels) sees them.
  void Build(const DrawItem* items, std::size_t count, const CameraView& view);
  /// Draws the groups that meet `view` into `target`.
  void Draw(RenderBackend& target, const CameraView& view);

  std::size_t quadCount() const { return quads_.size(); }

 private:
  struct Quad {
    const Texture* texture = nullptr;
    SDL_Vertex corners[4];
  };
  struct Group {
    std::size_t first = 0;
    std::size_t count = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
  };

  std::vector<const Renderer*> renderers_;
  std::vector<Quad> quads_;
  std::vector<Group> groups_;
};

}  // namespace engine
