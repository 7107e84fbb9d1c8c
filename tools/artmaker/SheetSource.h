#pragma once

#include <string>
#include <vector>

#include "tools/artmaker/Rgba.h"

namespace artmaker {

/// One sprite as drawn in the source, in art pixels (before scaling).
struct SpriteArt {
  std::string name;
  int width = 0;   ///< art pixels
  int height = 0;  ///< art pixels
  /// Pivot as fractions of the sprite's size, measured from its bottom-left corner.
  double pivotX = 0.5;
  double pivotY = 0.5;
  /// Row-major from the top-left, width * height entries.
  std::vector<Rgba> pixels;

  Rgba At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

/// A named animation: sprite indices played at `fps` frames per second.
struct ClipDef {
  std::string name;
  double fps = 0.0;
  bool loop = false;
  std::vector<int> frames;  ///< sprite indices into SheetSource::sprites
};

/// Everything one .sprites file describes.
struct SheetSource {
  std::string sheet;  ///< resource path without extension, e.g. "Maps/map1"
  /// Map pixels (hundredths of a world unit) per art pixel: the sprite's size in the world. The
  /// PNG holds the art pixels as they are.
  int scale = 4;
  int columns = 8;  ///< sprites per row in the PNG
  std::vector<SpriteArt> sprites;
  std::vector<ClipDef> clips;

  /// Index of the sprite with this name, or -1.
  int IndexOf(const std::string& name) const;
};

}  // namespace artmaker
