#pragma once

#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

/// A rectangle (centred on its object) filled with a texture that scrolls and wraps around in
/// both directions: the sky and hills behind a level. The horizontal scroll can also advance
/// with scaled game time by itself.
class ScrollingBackground : public Renderer {
 public:
  ScrollingBackground();

  /// Not owned. The whole picture is one copy of the texture.
  const Sprite* sprite = nullptr;
  /// The rectangle in world units (before the object's scale).
  Vec2 size{20, 10};
  Color color = Color::White();
  /// Copies of the picture across the width.
  float repeats = 1;
  /// How far the picture is shifted left, in picture widths; wraps to 0..1.
  float offset = 0;
  /// How far the picture is shifted down, in picture heights (the row shown at the bottom edge
  /// is this far up the picture); wraps to 0..1.
  float verticalOffset = 0;
  /// Picture widths per second of game time that `offset` grows by (negative scrolls right).
  float scrollSpeed = 0;

  void Update() override;
  void Draw(RenderBackend& target, const CameraView& view) override;
};

}  // namespace engine
