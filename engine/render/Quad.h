#pragma once

#include <SDL.h>

#include "engine/core/Affine2.h"
#include "engine/core/Vector.h"
#include "engine/render/CameraView.h"
#include "engine/render/Color.h"
#include "engine/render/ScreenRect.h"

namespace engine {

/// Texture coordinates of a picture: (u0, v0) its top-left, (u1, v1) its bottom-right, as
/// fractions of the texture. Swapping u0 and u1 mirrors the picture.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

/// The texture coordinates of `rect` (texture pixels) in a texture of `width`x`height`, a
/// sliver inside the texel edges: SDL's software renderer turns them back into whole texels by
/// truncating, and an edge that fell a float rounding short came out one texel to the left.
UvRect TexelUv(const PixelRect& rect, int width, int height);

/// A colour as the 0..255 channels SDL draws with (clamped, rounded).
SDL_Color ToSdlColor(const Color& color);

/// The four vertices of a picture whose top-left, top-right, bottom-right and bottom-left
/// corners land on `corners` (pixels of the view).
void MakeQuad(SDL_Vertex* out, const Vec2* corners, const UvRect& uv, SDL_Color color);

/// An upright rectangle `x, y, w, h` in view pixels as a quad.
void MakeRectQuad(SDL_Vertex* out, float x, float y, float w, float h, const UvRect& uv,
                  SDL_Color color);

/// The corners of the local rectangle [left, right] x [bottom, top] (world units, y up) of an
/// object placed by `world`, in view pixels, ordered top-left, top-right, bottom-right,
/// bottom-left of the unmirrored picture.
void ProjectLocalRect(const Affine2& world, float left, float bottom, float right, float top,
                      const CameraView& view, Vec2* corners);

}  // namespace engine
