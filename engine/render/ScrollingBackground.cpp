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
  offset -= std::floor(offset);
}

void ScrollingBackground::Draw(RenderBackend& target, const CameraView& view) {
  if (!sprite || !sprite->texture || color.a <= 0) return;
  const Texture& texture = *sprite->texture;
  if (texture.width() == 0 || texture.height() == 0) return;
  WrapSpan spans[kMaxSpans];
  int count = SplitWrapped(offset, repeats, spans, kMaxSpans);
  float tw = static_cast<float>(texture.width());
  float th = static_cast<float>(texture.height());
  const PixelRect& r = sprite->rect;
  float left = -size.x * 0.5f;
  float bottom = -size.y * 0.5f;
  const Affine2& world = transform().World();
  SDL_Color sdlColor = ToSdlColor(color);
  for (int i = 0; i < count; ++i) {
    const WrapSpan& span = spans[i];
    Vec2 corners[4];
    ProjectLocalRect(world, left + span.start * size.x, bottom, left + span.end * size.x,
                     bottom + size.y, view, corners);
    UvRect uv{(r.x + span.u0 * r.w) / tw, r.y / th, (r.x + span.u1 * r.w) / tw, (r.y + r.h) / th};
    SDL_Vertex quad[4];
    MakeQuad(quad, corners, uv, sdlColor);
    target.DrawQuad(&texture, quad);
  }
}

}  // namespace engine
