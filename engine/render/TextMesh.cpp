/*
 * Draws a text object by asking the shared TextCache for a texture rendered at the whole pixel
 * size the text has on screen, turning that texture's size back into local units, and projecting
 * the resulting rectangle through the view.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextCache.h"

namespace engine {

void TextMesh::Draw(RenderBackend& target, const CameraView& view) {
  if (text.empty() || color.a <= 0 || characterSize <= 0) return;
  float scaleY = std::fabs(transform().lossyScale().y);
  float pixelsPerLocalUnit = view.pixelsPerUnit() * scaleY;
  if (pixelsPerLocalUnit <= 0) return;
  // A characterSize of 0.5 at 100 pixels per local unit asks for a 50 pixel font; below one pixel
  // nothing is drawn.
  int pixelSize = static_cast<int>(std::lround(characterSize * pixelsPerLocalUnit));
  if (pixelSize < 1) return;
  const Texture* texture = TextCache::Shared().Get(text, pixelSize, 0, anchor);
  if (!texture) return;
  float w = texture->width() / pixelsPerLocalUnit;
  float h = texture->height() / pixelsPerLocalUnit;
  float left = -w * HorizontalFraction(anchor);
  float top = h * VerticalFraction(anchor);
  Vec2 corners[4];
  ProjectLocalRect(transform().DrawWorld(), left, top - h, left + w, top, view, corners);
  // Shift the whole quad onto whole pixels: text sampled between pixels looks smeared.
  Vec2 snap{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
  for (Vec2& corner : corners) corner += snap;
  SDL_Vertex quad[4];
  MakeQuad(quad, corners, {}, ToSdlColor(color));
  target.DrawQuad(texture, quad);
}

}  // namespace engine
