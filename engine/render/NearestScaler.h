#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/ScreenRect.h"

namespace engine {

/// Scales pictures for SDL's software renderer with the nearest texel as a GPU picks it: the
/// texel under each pixel's centre, a pixel centre on a texel edge taking the texel right of
/// (below) it. SDL's own scaled copy steps through the source in truncated fixed point and
/// gives such pixels the texel before, which at a scale like 7.5 widens every other texel by a
/// pixel (a dark outline column turns up beside a button). The picture is scaled here into a
/// scratch texture and copied from it one to one, so SDL only blends.
class NearestScaler {
 public:
  NearestScaler() = default;
  NearestScaler(const NearestScaler&) = delete;
  NearestScaler& operator=(const NearestScaler&) = delete;
  ~NearestScaler();

  /// The texel (0 .. texels - 1) that `pixel` of a run of `pixels` shows when `texels` are
  /// stretched over it: the one under the pixel's centre, nudged a sliver inside as the GPU's
  /// texture coordinates are.
  static int TexelForPixel(int pixel, int texels, int pixels);

  /// Draws `texels` of `source` (RGBA32) stretched over `dest` (whole pixels of the current
  /// viewport), only its part inside `visible`, tinted by `color`, blended. False when the
  /// scratch texture cannot be had (nothing drawn).
  bool Draw(SDL_Renderer* renderer, SDL_Surface* source, const PixelRect& texels,
            const SDL_Rect& dest, const SDL_Rect& visible, SDL_Color color);

  /// Frees the scratch texture (before its renderer goes).
  void Release();

 private:
  /// The scratch texture, at least `width`x`height`, made or grown when needed.
  SDL_Texture* Scratch(SDL_Renderer* renderer, int width, int height);

  SDL_Texture* scratch_ = nullptr;
  int scratchWidth_ = 0;
  int scratchHeight_ = 0;
  /// The source column of each visible pixel column, kept so a steady frame allocates nothing.
  std::vector<int> columns_;
};

}  // namespace engine
