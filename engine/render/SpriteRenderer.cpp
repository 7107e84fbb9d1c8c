/*
 * Turns a sprite into one textured quad: a rectangle around the pivot, in world units, is
 * projected through the object's transform and the camera view. Draw sends the quad on at once,
 * while StaticQuad hands it to a caller that may keep it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteRenderer::Draw(RenderBackend& target, const CameraView& view) {
  const Texture* texture = nullptr;
  SDL_Vertex quad[4];
  if (StaticQuad(view, texture, quad)) target.DrawQuad(texture, quad);
}

bool SpriteRenderer::StaticQuad(const CameraView& view, const Texture*& picture,
                                SDL_Vertex* quad) const {
  if (!sprite || !sprite->texture || color.a <= 0) return false;
  const Texture& texture = *sprite->texture;
  if (texture.width() == 0 || texture.height() == 0) return false;
  Vec2 size = sprite->worldSize();
  // The pivot is the local origin: a width of 2 with pivot x 0.25 spans -0.5 to 1.5.
  float left = -sprite->pivot.x * size.x;
  float bottom = -sprite->pivot.y * size.y;
  float right = left + size.x;
  float top = bottom + size.y;
  // Flipping mirrors the rectangle about the pivot, the picture with it.
  if (flipX) {
    // That span becomes 0.5 to -1.5; left now exceeds right, which mirrors the picture.
    left = -left;
    right = -right;
  }
  if (flipY) {
    bottom = -bottom;
    top = -top;
  }
  Vec2 corners[4];
  ProjectLocalRect(transform().DrawWorld(), left, bottom, right, top, view, corners);
  UvRect uv = TexelUv(sprite->rect, texture.width(), texture.height());
  MakeQuad(quad, corners, uv, ToSdlColor(color));
  picture = &texture;
  return true;
}

}  // namespace engine
