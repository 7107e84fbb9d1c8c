#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

/// The back end of headless runs: draws nothing, so the render system only builds its draw
/// list. Text is still measured with the real font, so layouts match the windowed game.
class HeadlessBackend : public RenderBackend {
 public:
  explicit HeadlessBackend(Vec2 size = referenceSize()) : size_(size) {}

  bool drawsPixels() const override { return false; }
  Vec2 screenSize() const override { return size_; }
  void BeginFrame(Color) override {}
  void DrawQuad(const Texture*, const SDL_Vertex*) override {}
  void EndFrame() override {}

  void DrawSprite(const Sprite&, const ScreenRect&, Color) override {}
  void DrawSpriteRegion(const Sprite&, const PixelRect&, const ScreenRect&, Color) override {}
  void FillRect(const ScreenRect&, Color) override {}
  /// Draws nothing; returns the size the text would have.
  Vec2 DrawText(std::string_view text, const ScreenRect& box, const TextStyle& style) override;
  Vec2 MeasureText(std::string_view text, float fontPixels, float wrapWidth) override;
  void PushClip(const ScreenRect&) override {}
  void PopClip() override {}

 private:
  Vec2 size_;
};

}  // namespace engine
