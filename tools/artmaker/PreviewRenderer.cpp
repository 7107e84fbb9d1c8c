/*
 * Paints an enlarged picture of a sprite sheet in layers. RenderPreview takes the cell positions
 * from SheetLayout, fills the image with the grid colour, then gives each cell a checkerboard with
 * its sprite on top, and finally adds the index labels. SheetPixelSize and CellOrigin must get the
 * same zoom and gutter, or the cells would not line up with the image size.
 */
#include "tools/artmaker/PreviewRenderer.h"

#include <string>

#include "tools/artmaker/SheetLayout.h"
#include "tools/artmaker/SheetRenderer.h"

namespace artmaker {
namespace {

constexpr int kGutter = 2;    // pixels of grid line between cells
constexpr int kLabelDot = 2;  // pixels per dot of the index digits
constexpr Rgba kGridColour{255, 0, 255, 255};
constexpr Rgba kCheckLight{200, 200, 200, 255};
constexpr Rgba kCheckDark{150, 150, 150, 255};
constexpr Rgba kLabelInk{255, 255, 255, 255};
constexpr Rgba kLabelBack{0, 0, 0, 200};

// 3 x 5 dot digits, one row per entry, bit 2 = left dot.
constexpr int kDigitRows[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Squares in the last column and row are cut to the area's edge. RenderPreview passes its zoom as
// the square size, so one square backs one art pixel.
void DrawCheckerboard(Image& image, int left, int top, int width, int height, int square) {
  for (int y = 0; y < height; y += square) {
    for (int x = 0; x < width; x += square) {
      const bool light = ((x / square) + (y / square)) % 2 == 0;
      image.FillRect(left + x, top + y, std::min(square, width - x), std::min(square, height - y),
                     light ? kCheckLight : kCheckDark);
    }
  }
}

// A digit takes 3 dots plus a 1-dot gap, and its 5 rows get a 1-dot margin above and below. At 2
// pixels per dot, "12" gets a backing of 2 * 8 + 2 = 18 by 14 pixels. The number must not be
// negative, because '-' has no entry in kDigitRows.
void DrawLabel(Image& image, int left, int top, int number) {
  const std::string digits = std::to_string(number);
  const int advance = 4 * kLabelDot;
  image.FillRect(left, top, static_cast<int>(digits.size()) * advance + kLabelDot, 7 * kLabelDot,
                 kLabelBack, true);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    const int digit = digits[i] - '0';
    const int x0 = left + kLabelDot + static_cast<int>(i) * advance;
    for (int row = 0; row < 5; ++row) {
      for (int dot = 0; dot < 3; ++dot) {
        if (kDigitRows[digit][row] & (4 >> dot)) {
          image.FillRect(x0 + dot * kLabelDot, top + (row + 1) * kLabelDot, kLabelDot, kLabelDot,
                         kLabelInk);
        }
      }
    }
  }
}

}  // namespace

Image RenderPreview(const SheetSource& source, int zoom) {
  const SheetLayout layout = SheetLayout::Compute(source);
  int width = 0;
  int height = 0;
  SheetPixelSize(layout, zoom, kGutter, width, height);
  // Whatever no cell covers keeps this colour: the gutters, and also the space under a cell
  // shorter than its row.
  Image image(width, height, kGridColour);
  for (std::size_t i = 0; i < source.sprites.size(); ++i) {
    const CellRect& cell = layout.cells[i];
    const CellOrigin origin(cell, zoom, kGutter);
    DrawCheckerboard(image, origin.left, origin.top, cell.width * zoom, cell.height * zoom, zoom);
    DrawSprite(image, source.sprites[i], origin.left, origin.top, zoom);
  }
  // Labels go on last so a taller neighbour's art never covers them.
  for (std::size_t i = 0; i < source.sprites.size(); ++i) {
    const CellOrigin origin(layout.cells[i], zoom, kGutter);
    DrawLabel(image, origin.left, origin.top, static_cast<int>(i));
  }
  return image;
}

}  // namespace artmaker
