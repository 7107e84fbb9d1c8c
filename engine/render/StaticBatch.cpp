/*
 * Caches the quads of a run of static renderers in world pixels and redraws them for a moving
 * camera by subtracting the view's corner. Build adds the corner that Draw takes away, and both
 * get it from ViewOrigin, so the pixels per unit must be the same in both calls. Matches tells
 * whether the stored run still fits; when it does not, Build has to run before Draw.
 */
#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// Quads per group: a few screens' worth of neighbouring tiles, checked against the view as one.
constexpr std::size_t kGroupQuads = 64;

// The world pixel (x right, y down, whole art pixels) at the view's top-left corner.
Vec2 ViewOrigin(const CameraView& view) {
  // At 16 pixels per unit, a centre of (10, 5) and a 320 by 180 view give (0, -170): 160 - 160,
  // and -80 - 90 because world y points up.
  float ppu = view.pixelsPerUnit();
  return {std::round(view.center.x * ppu - view.viewSize.x * 0.5f),
          std::round(-view.center.y * ppu - view.viewSize.y * 0.5f)};
}
}  // namespace

bool StaticBatch::Matches(const DrawItem* items, std::size_t count) const {
  if (count != renderers_.size()) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (items[i].renderer != renderers_[i]) return false;
  }
  return true;
}

void StaticBatch::Build(const DrawItem* items, std::size_t count, const CameraView& view) {
  renderers_.clear();
  quads_.clear();
  groups_.clear();
  const Vec2 origin = ViewOrigin(view);
  for (std::size_t i = 0; i < count; ++i) {
    // Recorded even when the renderer yields no quad, since Matches compares the whole run.
    renderers_.push_back(items[i].renderer);
    Quad quad;
    if (!items[i].renderer->StaticQuad(view, quad.texture, quad.corners)) continue;
    // Kept in world pixels: the view's corner is a whole pixel, so this undoes it exactly.
    for (SDL_Vertex& corner : quad.corners) {
      corner.position.x += origin.x;
      corner.position.y += origin.y;
    }
    quads_.push_back(quad);
  }
  for (std::size_t first = 0; first < quads_.size(); first += kGroupQuads) {
    Group group{first, std::min(kGroupQuads, quads_.size() - first)};
    // Inverted infinities let the first corner set all four bounds.
    group.minX = group.minY = INFINITY;
    group.maxX = group.maxY = -INFINITY;
    for (std::size_t q = first; q < first + group.count; ++q) {
      for (const SDL_Vertex& corner : quads_[q].corners) {
        group.minX = std::min(group.minX, corner.position.x);
        group.maxX = std::max(group.maxX, corner.position.x);
        group.minY = std::min(group.minY, corner.position.y);
        group.maxY = std::max(group.maxY, corner.position.y);
      }
    }
    groups_.push_back(group);
  }
}

void StaticBatch::Draw(RenderBackend& target, const CameraView& view) {
  const Vec2 origin = ViewOrigin(view);
  const float right = origin.x + view.viewSize.x;
  const float bottom = origin.y + view.viewSize.y;
  SDL_Vertex corners[4];
  for (const Group& group : groups_) {
    // A group that only touches the view's edge is still drawn, and a visible group sends all its
    // quads.
    if (group.maxX < origin.x || group.minX > right || group.maxY < origin.y ||
        group.minY > bottom) {
      continue;
    }
    for (std::size_t q = group.first; q < group.first + group.count; ++q) {
      const Quad& quad = quads_[q];
      for (int i = 0; i < 4; ++i) {
        // Shifting a copy keeps the stored quad in world pixels for the next frame.
        corners[i] = quad.corners[i];
        corners[i].position.x -= origin.x;
        corners[i].position.y -= origin.y;
      }
      target.DrawQuad(quad.texture, corners);
    }
  }
}

}  // namespace engine
