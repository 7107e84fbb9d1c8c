#include "engine/render/Quad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

SDL_Color ToSdlColor(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

namespace {
/// Far inside a texel to survive float rounding, far too little to change what a pixel samples.
constexpr float kTexelInset = 1.0f / 64;
}  // namespace

UvRect TexelUv(const PixelRect& rect, int width, int height) {
  const float tw = static_cast<float>(width);
  const float th = static_cast<float>(height);
  return {(rect.x + kTexelInset) / tw, (rect.y + kTexelInset) / th,
          std::min((rect.x + rect.w + kTexelInset) / tw, 1.0f),
          std::min((rect.y + rect.h + kTexelInset) / th, 1.0f)};
}

void MakeQuad(SDL_Vertex* out, const Vec2* corners, const UvRect& uv, SDL_Color color) {
  const float us[4] = {uv.u0, uv.u1, uv.u1, uv.u0};
  const float vs[4] = {uv.v0, uv.v0, uv.v1, uv.v1};
  for (int i = 0; i < 4; ++i) {
    out[i].position = {corners[i].x, corners[i].y};
    out[i].color = color;
    out[i].tex_coord = {us[i], vs[i]};
  }
}

void MakeRectQuad(SDL_Vertex* out, float x, float y, float w, float h, const UvRect& uv,
                  SDL_Color color) {
  const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  MakeQuad(out, corners, uv, color);
}

void ProjectLocalRect(const Affine2& world, float left, float bottom, float right, float top,
                      const CameraView& view, Vec2* corners) {
  const Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  // Corners land on whole pixels, so neighbouring tiles share their edges exactly and no seam
  // of background shows between them.
  for (int i = 0; i < 4; ++i) {
    Vec2 p = view.WorldToScreen(world.Apply(local[i]));
    corners[i] = {std::round(p.x), std::round(p.y)};
  }
}

}  // namespace engine
