/*
 * Creates the filled pixel raster and draws rectangles into it.
 */
#include "tools/artmaker/Image.h"

#include <algorithm>

namespace artmaker {

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

void Image::FillRect(int x, int y, int width, int height, Rgba colour, bool blend) {
  // Clipping keeps Set and At, which check no bounds, inside the pixels: x = -2 with width 5 fills
  // columns 0 to 2.
  const int left = std::max(x, 0);
  const int top = std::max(y, 0);
  const int right = std::min(x + width, width_);
  const int bottom = std::min(y + height, height_);
  for (int row = top; row < bottom; ++row) {
    for (int column = left; column < right; ++column) {
      Set(column, row, blend ? Over(colour, At(column, row)) : colour);
    }
  }
}

}  // namespace artmaker
