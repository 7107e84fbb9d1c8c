/*
 * Scrolls a picture over a rectangle by cutting it into wrapped pieces. Update advances the
 * offsets, and Draw has SplitWrapped cut each axis into spans. Every pairing of a row with a
 * column then becomes one quad, placed by the object's transform.
 */
#include "engine/render/ScrollingBackground.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureWrap.h"

namespace engine {

namespace {
constexpr int kMaxSpans = 66;
}  // namespace

ScrollingBackground::ScrollingBackground() {
  SetCallbacks(kUpdate);
}

void ScrollingBackground::Update() {
  offset += scrollSpeed * Time::deltaTime();
  // Subtracting the floor wraps both directions into one picture: 1.25 becomes 0.25 and -0.25
  // becomes 0.75.
  offset -= std::floor(offset);
  verticalOffset -= std::floor(verticalOffset);
}

void ScrollingBackground::Draw(RenderBackend& target, const CameraView& view) {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  const Texture& texture = *sprite->texture;
  if (texture.width() == 0 || texture.height() == 0) return;
  WrapSpan columns[kMaxSpans];
  const int columnCount = SplitWrapped(offset, repeats, columns, kMaxSpans);
  // One copy across the height: at most two pieces, the picture's top above its bottom.
  WrapSpan rows[2];
  const int rowCount = SplitWrapped(verticalOffset, 1, rows, 2);
  float tw = static_cast<float>(texture.width());
  float th = static_cast<float>(texture.height());
  const PixelRect& r = sprite->rect;
  float left = -size.x * 0.5f;
  float bottom = -size.y * 0.5f;
  const Affine2& world = transform().World();
  SDL_Color sdlColor = ToSdlColor(color);
  for (int j = 0; j < rowCount; ++j) {
    // Start and end are fractions of the rectangle, u0 and u1 fractions of the picture. For a
    // picture 100 pixels high at y 0, the span 0 to 0.25 reads image rows 75 to 100.
    const WrapSpan& row = rows[j];
    // Picture fractions count from its bottom; image rows count from its top.
    float vTop = (r.y + (1 - row.u1) * r.h) / th;
    float vBottom = (r.y + (1 - row.u0) * r.h) / th;
    for (int i = 0; i < columnCount; ++i) {
      const WrapSpan& column = columns[i];
      Vec2 corners[4];
      ProjectLocalRect(world, left + column.start * size.x, bottom + row.start * size.y,
                       left + column.end * size.x, bottom + row.end * size.y, view, corners);
      UvRect uv{(r.x + column.u0 * r.w) / tw, vTop, (r.x + column.u1 * r.w) / tw, vBottom};
      SDL_Vertex quad[4];
      MakeQuad(quad, corners, uv, sdlColor);
      target.DrawQuad(&texture, quad);
    }
  }
}

}  // namespace engine
