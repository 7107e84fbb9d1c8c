/*
 * Draws each convex piece as triangles around its first corner, taking the points through the
 * object's world transform and then the camera view to the screen.
 */
#include "app/demos/PolygonFill.h"

#include "engine/core/Transform.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderBackend.h"

namespace app {

void PolygonFill::Draw(engine::RenderBackend& target, const engine::CameraView& view) {
  const engine::Affine2& world = transform().World();
  SDL_Color sdlColor = engine::ToSdlColor(color);
  for (const auto& piece : pieces) {
    // Fewer than three points enclose no area.
    if (piece.size() < 3) continue;
    engine::Vec2 first = view.WorldToScreen(world.Apply(piece[0]));
    // A fan of triangles, each sent as a quad whose last corner repeats.
    for (size_t i = 1; i + 1 < piece.size(); ++i) {
      // Five corners give three triangles: 0-1-2, 0-2-3 and 0-3-4.
      engine::Vec2 b = view.WorldToScreen(world.Apply(piece[i]));
      engine::Vec2 c = view.WorldToScreen(world.Apply(piece[i + 1]));
      const engine::Vec2 corners[4] = {first, b, c, c};
      SDL_Vertex quad[4];
      engine::MakeQuad(quad, corners, {}, sdlColor);
      target.DrawQuad(nullptr, quad);
    }
  }
}

}  // namespace app
