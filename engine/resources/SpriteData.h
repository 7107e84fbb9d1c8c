#pragma once

#include <string>

namespace engine {

/// One sprite of a sheet: a rectangle of the image and its pivot.
struct SpriteData {
  std::string name;
  /// Rectangle in pixels, from the image's top-left corner.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  /// Pivot as fractions of the sprite's size, from its bottom-left corner.
  float pivotX = 0.5f;
  float pivotY = 0.5f;
};

}  // namespace engine
