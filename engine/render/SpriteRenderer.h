#pragma once

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

/// Draws a sprite at its object's world position, rotated by the world z angle and scaled by
/// the world scale (a negative x scale mirrors), its pivot on the position.
class SpriteRenderer final : public Renderer {
 public:
  /// Not owned; sprites live in the sprite-sheet cache (or with whoever made them). nullptr
  /// draws nothing.
  const Sprite* sprite = nullptr;
  /// Multiplies the texture; alpha 0 hides it.
  Color color = Color::White();
  /// Mirror the picture about the pivot, horizontally / vertically.
  bool flipX = false;
  bool flipY = false;

  void Draw(RenderBackend& target, const CameraView& view) override;
  bool StaticQuad(const CameraView& view, const Texture*& texture,
                  SDL_Vertex* corners) const override;
};

}  // namespace engine
