#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/NearestScaler.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SdlLibraries.h"

namespace engine {

/// Drawing on an SDL renderer, shared by the window and the off-screen back ends: the view is
/// the letterboxed 16:9 area of the renderer's output; quads of one texture are batched into
/// one SDL_RenderGeometry call; quads wholly outside the view are skipped.
class SdlBackend : public RenderBackend {
 public:
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;
  ~SdlBackend() override;

  Vec2 screenSize() const override { return {view_.w, view_.h}; }
  void BeginFrame(Color background) override;
  void DrawQuad(const Texture* texture, const SDL_Vertex* corners) override;
  bool BeginWorldTarget(int width, int height, Color background) override;
  void EndWorldTarget(const ScreenRect& dest, const ScreenRect& area) override;
  void EndFrame() override;

  void DrawSprite(const Sprite& sprite, const ScreenRect& dest, Color color) override;
  void DrawSpriteRegion(const Sprite& sprite, const PixelRect& region, const ScreenRect& dest,
                        Color color) override;
  void FillRect(const ScreenRect& rect, Color color) override;
  Vec2 DrawText(std::string_view text, const ScreenRect& box, const TextStyle& style) override;
  Vec2 MeasureText(std::string_view text, float fontPixels, float wrapWidth) override;
  void PushClip(const ScreenRect& rect) override;
  void PopClip() override;

  /// SDL_RenderGeometry calls in the current frame (after batching).
  int drawCalls() const { return drawCalls_; }
  /// Whether the current frame cleared the output (not when the world picture covers it).
  bool clearedOutput() const { return clearedOutput_; }

 protected:
  /// `renderer` is not owned; the subclass destroys it after this base is gone.
  explicit SdlBackend(SDL_Renderer* renderer);
  /// Re-reads the output size and places the view; call when the output may have changed.
  void UpdateView();
  void Flush();
  SDL_Renderer* renderer() const { return renderer_; }
  /// Frees this back end's texture uploads; the subclass calls it before destroying the
  /// renderer.
  void ReleaseUploads();
  bool librariesOk() const { return libraries_.ok(); }

 private:
  /// Sends what is batched, then clips to the innermost clip rectangle.
  void ApplyClip();
  /// The part of the view the current clip leaves, in pixels of the viewport.
  SDL_Rect ClipArea() const;
  /// The renderer's clip rectangle from the innermost one (none when there is none).
  void SetClipRect();
  /// The frame's clear, done now if it has not been yet.
  void ClearIfPending();
  /// True when the world picture at `dest`, shown inside `area`, covers the whole output.
  bool CoversOutput(const ScreenRect& dest, const ScreenRect& area) const;
  bool OutsideView(const SDL_Vertex* corners) const;
  /// The world target of this size, made or remade when the size changes.
  SDL_Texture* WorldTarget(int width, int height);
  /// The letterboxed view as the viewport, as at the start of a frame.
  void UseView();

  SdlLibraries libraries_;
  SDL_Renderer* renderer_;
  int uploadSlot_;
  ScreenRect view_;
  /// Where quads land: the view, or the world target while it is in use.
  ScreenRect drawArea_;
  SDL_Texture* worldTarget_ = nullptr;
  int worldTargetWidth_ = 0;
  int worldTargetHeight_ = 0;
  const Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<ScreenRect> clips_;
  int drawCalls_ = 0;
  /// Set for SDL's software renderer, whose own scaled copies pick texels unlike a GPU.
  bool scalesItself_ = false;
  NearestScaler scaler_;
  bool clearPending_ = false;
  bool clearedOutput_ = false;
  bool inWorldTarget_ = false;
  Color frameBackground_;
};

}  // namespace engine
