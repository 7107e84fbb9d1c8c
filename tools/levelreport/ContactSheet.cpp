/*
 * Lays pictures out in a grid, shrunk and with gaps between them, and writes the result as one
 * PNG. WriteContactSheet decodes all the files before ComposeContactSheet places them row by row.
 * Unusable arguments come back from there as an empty image, which WriteContactSheet turns into an
 * ArtError instead of a file.
 */
#include "tools/levelreport/ContactSheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tools/artmaker/ArtError.h"
#include "tools/artmaker/PngCodec.h"

namespace levelreport {

namespace {

// The gap between pictures, in sheet pixels, and its colour.
constexpr int kGap = 4;
constexpr artmaker::Rgba kGapColour{20, 16, 28, 255};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw artmaker::ArtError(file.string() + ": cannot be read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

artmaker::Image ComposeContactSheet(const std::vector<artmaker::Image>& pictures, int columns,
                                    int shrink) {
  if (pictures.empty() || columns < 1 || shrink < 1) return {};
  // The first picture sets the cell for all: a larger one is cut off at the right and bottom, a
  // smaller one leaves gap colour showing.
  const int cellWidth = pictures.front().Width() / shrink;
  const int cellHeight = pictures.front().Height() / shrink;
  const int count = static_cast<int>(pictures.size());
  // Rounds up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const int across = std::min(columns, count);
  // One gap leads and one follows each cell: 3 cells of 100 pixels make 4 + 3 * 104 = 316.
  artmaker::Image sheet(kGap + across * (cellWidth + kGap), kGap + rows * (cellHeight + kGap),
                        kGapColour);
  for (int index = 0; index < count; ++index) {
    const artmaker::Image& picture = pictures[index];
    const int left = kGap + (index % columns) * (cellWidth + kGap);
    const int top = kGap + (index / columns) * (cellHeight + kGap);
    const int width = std::min(cellWidth, picture.Width() / shrink);
    const int height = std::min(cellHeight, picture.Height() / shrink);
    // Takes one source pixel per step without averaging: a shrink of 4 reads pixels 0, 4, 8 and so
    // on.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x)
        sheet.Set(left + x, top + y, picture.At(x * shrink, y * shrink));
    }
  }
  return sheet;
}

void WriteContactSheet(const std::vector<std::filesystem::path>& pictures, int columns, int shrink,
                       const std::filesystem::path& sheet) {
  std::vector<artmaker::Image> images;
  for (const std::filesystem::path& picture : pictures) {
    images.push_back(artmaker::DecodePng(ReadBytes(picture)));
  }
  const artmaker::Image composed = ComposeContactSheet(images, columns, shrink);
  if (composed.Width() == 0 || composed.Height() == 0) {
    throw artmaker::ArtError(sheet.string() + ": no picture to lay out");
  }
  artmaker::WriteBinaryFile(sheet.string(), artmaker::EncodePng(composed));
}

}  // namespace levelreport
