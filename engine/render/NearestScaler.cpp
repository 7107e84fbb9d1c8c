/*
 * Stretches part of a surface by copying one texel per visible pixel into a streaming texture,
 * which SDL then draws unscaled. Draw clips first, so its work grows with the visible pixels and
 * not with the full destination. The texture and the column table are kept between calls, and the
 * texture belongs to the renderer it was made with until Release.
 */
#include "engine/render/NearestScaler.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace {
/// The sliver, in 1/64 of a texel, that texture coordinates sit inside the texel edges.
constexpr int64_t kInsetSixtyFourths = 1;
}  // namespace

NearestScaler::~NearestScaler() {
  Release();
}

void NearestScaler::Release() {
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchWidth_ = 0;
  scratchHeight_ = 0;
}

int NearestScaler::TexelForPixel(int pixel, int texels, int pixels) {
  if (texels <= 0 || pixels <= 0) return 0;
  // floor((pixel + 1/2) * texels / pixels + 1/64), in integers so no rounding decides a tie.
  const int64_t numerator =
      (2 * int64_t{pixel} + 1) * texels * 64 + 2 * kInsetSixtyFourths * pixels;
  // With 2 texels over 15 pixels, pixel 7 has its centre exactly on the edge: 1950 / 1920 gives
  // texel 1, the right-hand one.
  const int64_t texel = numerator / (128 * int64_t{pixels});
  // The sliver can push the last pixel past the end: 1 texel over 100 pixels gives 12936 / 12800 =
  // 1 at pixel 99, which becomes 0.
  return static_cast<int>(std::clamp<int64_t>(texel, 0, texels - 1));
}

SDL_Texture* NearestScaler::Scratch(SDL_Renderer* renderer, int width, int height) {
  if (scratch_ && width <= scratchWidth_ && height <= scratchHeight_) return scratch_;
  // Neither side ever shrinks on a regrow, so alternating wide and tall pictures settle on one
  // texture. The sizes are taken before Release sets them to zero.
  int newWidth = std::max(width, scratchWidth_);
  int newHeight = std::max(height, scratchHeight_);
  Release();
  scratch_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                               newWidth, newHeight);
  if (!scratch_) {
    Log::Warning(std::string("No scratch texture for scaled pictures: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
  scratchWidth_ = newWidth;
  scratchHeight_ = newHeight;
  return scratch_;
}

bool NearestScaler::Draw(SDL_Renderer* renderer, SDL_Surface* source, const PixelRect& texels,
                         const SDL_Rect& dest, const SDL_Rect& visible, SDL_Color color) {
  SDL_Rect part;
  if (!SDL_IntersectRect(&dest, &visible, &part)) return true;  // nothing of it shows
  // The loops below read the source memory directly, so the texel rectangle must lie wholly inside
  // it.
  if (!source || texels.w <= 0 || texels.h <= 0 || texels.x < 0 || texels.y < 0 ||
      texels.x + texels.w > source->w || texels.y + texels.h > source->h) {
    return false;
  }
  SDL_Texture* scratch = Scratch(renderer, part.w, part.h);
  if (!scratch) return false;
  SDL_Rect area{0, 0, part.w, part.h};
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(scratch, &area, &pixels, &pitch) != 0) return false;
  columns_.resize(static_cast<size_t>(part.w));
  for (int x = 0; x < part.w; ++x) {
    // Pixels count from the left of the whole destination, not of the visible part, so clipping
    // does not shift the picture.
    columns_[static_cast<size_t>(x)] =
        texels.x + TexelForPixel(part.x - dest.x + x, texels.w, dest.w);
  }
  const auto* from = static_cast<const uint8_t*>(source->pixels);
  auto* to = static_cast<uint8_t*>(pixels);
  for (int y = 0; y < part.h; ++y) {
    int row = texels.y + TexelForPixel(part.y - dest.y + y, texels.h, dest.h);
    const auto* sourceRow = reinterpret_cast<const uint32_t*>(from + row * source->pitch);
    auto* scratchRow = reinterpret_cast<uint32_t*>(to + y * pitch);
    for (int x = 0; x < part.w; ++x) scratchRow[x] = sourceRow[columns_[static_cast<size_t>(x)]];
  }
  SDL_UnlockTexture(scratch);
  // The tint stays set on the shared texture, so each draw must set its own.
  SDL_SetTextureColorMod(scratch, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(scratch, color.a);
  return SDL_RenderCopy(renderer, scratch, &area, &part) == 0;
}

}  // namespace engine
