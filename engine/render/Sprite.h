#pragma once

#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/Texture.h"

namespace engine {

/// A rectangle of a texture with a pivot: the picture a sprite renderer or a UI image draws.
struct Sprite {
  /// Pixels of the texture per world unit.
  static constexpr float kDefaultPixelsPerUnit = 100;

  std::string name;
  std::shared_ptr<Texture> texture;
  /// The picture inside the texture, in texture pixels from its top-left corner.
  PixelRect rect;
  /// The point that sits on the transform's position, as fractions of the rectangle from its
  /// bottom-left corner ((0.5, 0.5) is the centre).
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = kDefaultPixelsPerUnit;

  /// The size in world units.
  Vec2 worldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }

  /// The whole of `texture` as one sprite.
  static Sprite Whole(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                      float pixelsPerUnit = kDefaultPixelsPerUnit);
};

}  // namespace engine
