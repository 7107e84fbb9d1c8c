/*
 * Draws sprites at the positions a SheetLayout gives, scaled by a whole zoom factor. RenderSheet
 * sizes the image and draws without gaps; the other two functions also take the gutter or position
 * a gridded drawing needs.
 */
#include "tools/artmaker/SheetRenderer.h"

#include <algorithm>

namespace artmaker {

void SheetPixelSize(const SheetLayout& layout, int zoom, int gutter, int& width, int& height) {
  int rows = 0;
  int widestRow = 0;
  for (const CellRect& cell : layout.cells) {
    rows = std::max(rows, cell.row + 1);
    widestRow = std::max(widestRow, cell.column + 1);
  }
  // There is one more gap than cells, for the closing edge: 20 art pixels in 2 columns at zoom 8
  // and gutter 2 give 160 + 6 = 166.
  width = layout.width * zoom + (widestRow + 1) * gutter;
  height = layout.height * zoom + (rows + 1) * gutter;
}

void DrawSprite(Image& image, const SpriteArt& sprite, int left, int top, int zoom) {
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      const Rgba colour = sprite.At(x, y);
      if (colour.a != 0) image.FillRect(left + x * zoom, top + y * zoom, zoom, zoom, colour, true);
    }
  }
}

Image RenderSheet(const SheetSource& source, const SheetLayout& layout, int zoom) {
  int width = 0;
  int height = 0;
  SheetPixelSize(layout, zoom, 0, width, height);
  Image image(width, height);
  // Cells are matched to sprites by index, so the layout must be computed from this same source.
  for (std::size_t i = 0; i < source.sprites.size(); ++i) {
    const CellOrigin origin(layout.cells[i], zoom, 0);
    DrawSprite(image, source.sprites[i], origin.left, origin.top, zoom);
  }
  return image;
}

}  // namespace artmaker
