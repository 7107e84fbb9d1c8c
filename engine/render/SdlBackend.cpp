/*
 * Draws frames through an SDL renderer, gathering quads that share a texture into one geometry
 * call. DrawQuad queues, and Flush sends the queue, so whatever changes the target, the clip or
 * the texture has to flush first or queued quads would land under the new state. Clearing the
 * output is put off until something is drawn into the view, and EndFrame makes up for it if
 * nothing was. Between BeginWorldTarget and EndWorldTarget the quads go to an off-screen texture,
 * and drawArea_ holds the size of whichever surface is current.
 */
#include "engine/render/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Quad.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr size_t kBatchQuads = 4096;

/// `rect` with its edges on the nearest pixel edges: the pixels whose centres it covers, as a
/// GPU fills them; SDL's software renderer would cut the fractions off and draw it further left.
ScreenRect WholePixels(const ScreenRect& rect) {
  // Rounds both edges rather than the width: x 10.4 with width 5.3 ends at 15.7, so it covers
  // pixels 10 to 16 and is 6 wide. A neighbour starting at 15.7 begins at 16, leaving no gap.
  float left = std::round(rect.x);
  float top = std::round(rect.y);
  return {left, top, std::round(rect.x + rect.w) - left, std::round(rect.y + rect.h) - top};
}

/// The whole pixels a clip rectangle keeps.
SDL_Rect PixelsOf(const ScreenRect& clip) {
  return {static_cast<int>(std::floor(clip.x)), static_cast<int>(std::floor(clip.y)),
          static_cast<int>(std::ceil(clip.w)), static_cast<int>(std::ceil(clip.h))};
}
}  // namespace

SdlBackend::SdlBackend(SDL_Renderer* renderer)
    : renderer_(renderer), uploadSlot_(Texture::AcquireUploadSlot()) {
  if (uploadSlot_ < 0) Log::Error("Too many renderers at once: textures will not draw.");
  SDL_RendererInfo info{};
  if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
    scalesItself_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  vertices_.reserve(kBatchQuads * 4);
  indices_.reserve(kBatchQuads * 6);
  UpdateView();
}

SdlBackend::~SdlBackend() {
  ReleaseUploads();
}

// The destructor runs this too, so a second call has to find nothing left: the target is nulled
// and the slot becomes -1.
void SdlBackend::ReleaseUploads() {
  scaler_.Release();
  if (worldTarget_) SDL_DestroyTexture(worldTarget_);
  worldTarget_ = nullptr;
  if (uploadSlot_ < 0) return;
  Texture::ReleaseUploadSlot(uploadSlot_);
  uploadSlot_ = -1;
}

void SdlBackend::UpdateView() {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  view_ = LetterboxView(w, h);
  drawArea_ = view_;
}

// Inside this viewport SDL counts from the view's top-left corner, which is why quads carry view
// pixels without the offset of the bars.
void SdlBackend::UseView() {
  SDL_Rect viewport{static_cast<int>(view_.x), static_cast<int>(view_.y), static_cast<int>(view_.w),
                    static_cast<int>(view_.h)};
  SDL_RenderSetViewport(renderer_, &viewport);
}

void SdlBackend::BeginFrame(Color background) {
  UpdateView();
  drawCalls_ = 0;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  UseView();
  // Cleared before the first thing drawn into the view; a world picture that covers the whole
  // output makes the clear unneeded (a full-screen fill is a good part of a software frame).
  clearPending_ = true;
  clearedOutput_ = false;
  frameBackground_ = background;
}

void SdlBackend::ClearIfPending() {
  if (!clearPending_) return;
  clearPending_ = false;
  clearedOutput_ = true;
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  UseView();
  SDL_Color c = ToSdlColor(frameBackground_);
  if (c.r != 0 || c.g != 0 || c.b != 0) {  // otherwise cleared so already
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    // A null rectangle fills the viewport only, so the bars keep the black of the clear.
    SDL_RenderFillRect(renderer_, nullptr);
  }
  // The clear removed the clip, and what is drawn next still needs the one on the stack.
  SetClipRect();
}

// True only when the scaled world leaves no pixel of the output showing. A view that starts at y
// 40 because of bars fails the first test, since the bars still have to be cleared to black.
bool SdlBackend::CoversOutput(const ScreenRect& dest, const ScreenRect& area) const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  const float outputW = static_cast<float>(w), outputH = static_cast<float>(h);
  const bool viewIsOutput =
      view_.x == 0 && view_.y == 0 && view_.w == outputW && view_.h == outputH;
  const bool areaIsView =
      area.x <= 0 && area.y <= 0 && area.x + area.w >= view_.w && area.y + area.h >= view_.h;
  const bool destCoversView =
      dest.x <= 0 && dest.y <= 0 && dest.x + dest.w >= view_.w && dest.y + dest.h >= view_.h;
  return viewIsOutput && areaIsView && destCoversView;
}

// Tests the bounding box of the corners, so a turned quad near a corner may be kept though none of
// it shows. In a view 1280 wide, a quad starting at x 1280 is kept and one starting at 1281 is
// dropped.
bool SdlBackend::OutsideView(const SDL_Vertex* corners) const {
  float minX = corners[0].position.x, maxX = minX;
  float minY = corners[0].position.y, maxY = minY;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, corners[i].position.x);
    maxX = std::max(maxX, corners[i].position.x);
    minY = std::min(minY, corners[i].position.y);
    maxY = std::max(maxY, corners[i].position.y);
  }
  return maxX < 0 || maxY < 0 || minX > drawArea_.w || minY > drawArea_.h;
}

// The texture is kept between frames and made anew only when the size changes.
SDL_Texture* SdlBackend::WorldTarget(int width, int height) {
  if (worldTarget_ && width == worldTargetWidth_ && height == worldTargetHeight_) {
    return worldTarget_;
  }
  if (worldTarget_) SDL_DestroyTexture(worldTarget_);
  worldTarget_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width, height);
  if (!worldTarget_) {
    Log::Warning(std::string("No world target, drawing at screen resolution: ") + SDL_GetError());
    return nullptr;
  }
  // Art pixels stay square blocks however far they are scaled; the target is opaque.
  SDL_SetTextureScaleMode(worldTarget_, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(worldTarget_, SDL_BLENDMODE_NONE);
  worldTargetWidth_ = width;
  worldTargetHeight_ = height;
  return worldTarget_;
}

bool SdlBackend::BeginWorldTarget(int width, int height, Color background) {
  if (!renderer_ || width <= 0 || height <= 0) return false;
  Flush();
  SDL_Texture* target = WorldTarget(width, height);
  if (!target || SDL_SetRenderTarget(renderer_, target) != 0) return false;
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color c = ToSdlColor(background);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
  // OutsideView and ClipArea measure against the target from here on, not against the view.
  drawArea_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  inWorldTarget_ = true;
  return true;
}

void SdlBackend::EndWorldTarget(const ScreenRect& dest, const ScreenRect& area) {
  // Has to come before the target is switched and before inWorldTarget_ is reset: the queued quads
  // belong in the world texture, and Flush would otherwise run the pending clear over it.
  Flush();
  SDL_SetRenderTarget(renderer_, nullptr);
  inWorldTarget_ = false;
  drawArea_ = view_;
  UseView();
  // The world picture is opaque: where it covers every pixel, nothing under it shows.
  if (CoversOutput(dest, area)) clearPending_ = false;
  ClearIfPending();
  // The scaled picture may reach past the area it should show, so it is clipped here; ApplyClip
  // then puts the stack's clip back.
  SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y),
                static_cast<int>(std::ceil(area.w)), static_cast<int>(std::ceil(area.h))};
  SDL_RenderSetClipRect(renderer_, &clip);
  SDL_FRect to{dest.x, dest.y, dest.w, dest.h};
  SDL_RenderCopyF(renderer_, worldTarget_, nullptr, &to);
  ++drawCalls_;
  ApplyClip();
}

void SdlBackend::DrawQuad(const Texture* texture, const SDL_Vertex* corners) {
  if (OutsideView(corners)) return;
  // Flush draws with the old batchTexture_, so the new one is stored only afterwards. Quads keep
  // their order because a change of texture ends the batch.
  if (texture != batchTexture_ || vertices_.size() + 4 > kBatchQuads * 4) Flush();
  batchTexture_ = texture;
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), corners, corners + 4);
  // Two triangles share the diagonal from top-left to bottom-right; the third quad of a batch has
  // base 8 and adds 8, 9, 10, 8, 10, 11.
  for (int offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + offset);
}

void SdlBackend::Flush() {
  if (vertices_.empty()) return;
  if (!inWorldTarget_) ClearIfPending();
  SDL_Texture* texture = batchTexture_ ? batchTexture_->UploadFor(uploadSlot_, renderer_) : nullptr;
  // A null batchTexture_ means a plain colour fill. If a real texture yields no upload, its quads
  // are dropped instead of showing as solid rectangles.
  if (texture || !batchTexture_) {
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  vertices_.clear();
  indices_.clear();
}

void SdlBackend::EndFrame() {
  Flush();
  // Covers a frame in which nothing was drawn: it still gets its background and bars.
  ClearIfPending();
  batchTexture_ = nullptr;
}

void SdlBackend::DrawSprite(const Sprite& sprite, const ScreenRect& dest, Color color) {
  DrawSpriteRegion(sprite, {0, 0, sprite.rect.w, sprite.rect.h}, dest, color);
}

void SdlBackend::DrawSpriteRegion(const Sprite& sprite, const PixelRect& region,
                                  const ScreenRect& dest, Color color) {
  const Texture* texture = sprite.texture.get();
  if (!texture || texture->width() == 0 || texture->height() == 0) return;
  // The region counts from the sprite's own corner: region (4, 4) of a sprite at (32, 16) starts
  // at texel (36, 20).
  PixelRect texels{sprite.rect.x + region.x, sprite.rect.y + region.y, region.w, region.h};
  UvRect uv = TexelUv(texels, texture->width(), texture->height());
  ScreenRect to = WholePixels(dest);
  bool scaled = to.w != static_cast<float>(texels.w) || to.h != static_cast<float>(texels.h);
  if (scalesItself_ && scaled && to.w > 0 && to.h > 0) {
    // The scaler draws at once, past the queue, so earlier quads go out first to stay underneath.
    // Flush does nothing on an empty queue, hence the separate clear. If the scaler returns false,
    // the sprite is drawn as an ordinary quad below.
    Flush();
    if (!inWorldTarget_) ClearIfPending();
    SDL_Rect rect{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w),
                  static_cast<int>(to.h)};
    if (scaler_.Draw(renderer_, texture->surface(), texels, rect, ClipArea(), ToSdlColor(color))) {
      ++drawCalls_;
      return;
    }
  }
  SDL_Vertex quad[4];
  MakeRectQuad(quad, to.x, to.y, to.w, to.h, uv, ToSdlColor(color));
  DrawQuad(texture, quad);
}

void SdlBackend::FillRect(const ScreenRect& rect, Color color) {
  ScreenRect to = WholePixels(rect);
  SDL_Vertex quad[4];
  MakeRectQuad(quad, to.x, to.y, to.w, to.h, {}, ToSdlColor(color));
  DrawQuad(nullptr, quad);
}

Vec2 SdlBackend::DrawText(std::string_view text, const ScreenRect& box, const TextStyle& style) {
  // The colour is not part of the lookup; it is applied through the vertices, so one cached
  // texture serves a text in several colours.
  const Texture* texture =
      TextCache::Shared().Get(text, static_cast<int>(std::lround(style.fontPixels)),
                              static_cast<int>(std::lround(style.wrapWidth)), style.alignment);
  if (!texture) return {};
  float w = static_cast<float>(texture->width());
  float h = static_cast<float>(texture->height());
  // Whole pixels keep the glyphs sharp.
  float x = std::round(box.x + (box.w - w) * HorizontalFraction(style.alignment));
  float y = std::round(box.y + (box.h - h) * VerticalFraction(style.alignment));
  SDL_Vertex quad[4];
  MakeRectQuad(quad, x, y, w, h, {}, ToSdlColor(style.color));
  DrawQuad(texture, quad);
  return {w, h};
}

Vec2 SdlBackend::MeasureText(std::string_view text, float fontPixels, float wrapWidth) {
  // Rounds the font size and wrap width as DrawText does, so both ask the cache for the same
  // layout.
  return TextCache::Shared().Measure(text, static_cast<int>(std::lround(fontPixels)),
                                     static_cast<int>(std::lround(wrapWidth)));
}

void SdlBackend::PushClip(const ScreenRect& rect) {
  // Each entry already holds the overlap with those below it, so only the top one is ever applied.
  // An empty overlap is pushed as well, which keeps every PopClip paired with its PushClip.
  ScreenRect clip = clips_.empty() ? rect : clips_.back().Intersect(rect);
  clips_.push_back(clip);
  ApplyClip();
}

void SdlBackend::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

// The current clip in whole pixels, cut to the surface being drawn to, for the scaler; 0x0 when
// they do not meet.
SDL_Rect SdlBackend::ClipArea() const {
  SDL_Rect area{0, 0, static_cast<int>(drawArea_.w), static_cast<int>(drawArea_.h)};
  if (clips_.empty()) return area;
  SDL_Rect clip = PixelsOf(clips_.back());
  SDL_Rect both{};
  return SDL_IntersectRect(&area, &clip, &both) ? both : SDL_Rect{0, 0, 0, 0};
}

void SdlBackend::ApplyClip() {
  // Quads already queued were meant for the previous clip.
  Flush();
  SetClipRect();
}

void SdlBackend::SetClipRect() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // SDL treats an empty clip rectangle as "no clipping"; a 0x0 rectangle far away clips all.
  SDL_Rect rect = PixelsOf(clips_.back());
  if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace engine
