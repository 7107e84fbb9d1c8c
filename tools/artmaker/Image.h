#pragma once

#include <vector>

#include "tools/artmaker/Rgba.h"

namespace artmaker {

/// A plain RGBA raster, row-major from the top-left.
class Image {
 public:
  Image() = default;
  /// A width x height image filled with `fill` (pixels).
  Image(int width, int height, Rgba fill = kTransparent);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba At(int x, int y) const { return pixels_[Offset(x, y)]; }
  void Set(int x, int y, Rgba colour) { pixels_[Offset(x, y)] = colour; }
  /// Fills a rectangle, clipped to the image; `blend` composites over what is there.
  void FillRect(int x, int y, int width, int height, Rgba colour, bool blend = false);
  const std::vector<Rgba>& Pixels() const { return pixels_; }

 private:
  std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace artmaker
