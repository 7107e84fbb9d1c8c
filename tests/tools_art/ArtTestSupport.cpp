/*
 * Converts between text and images for the art tests, so that pictures can be written and printed
 * as rows of palette characters. Parsing and both conversions share one palette, loaded on first
 * use and then kept.
 */
#include "tests/tools_art/ArtTestSupport.h"

#include "tools/artmaker/SourceParser.h"

namespace arttest {

const artmaker::Palette& RepoPalette() {
  static const artmaker::Palette palette =
      artmaker::Palette::Load(std::string(PEPPERLOFT_SOURCE_DIR) + "/content/palette.txt");
  return palette;
}

artmaker::SheetSource ParseText(const std::string& text, const std::string& fileName) {
  return artmaker::SourceParser(RepoPalette(), fileName).Parse(text);
}

artmaker::Image ImageFromRows(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and no later row may be
  // shorter.
  artmaker::Image image(static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      image.Set(
          x, y,
          RepoPalette().ColourOf(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
    }
  }
  return image;
}

std::vector<std::string> RowsFromImage(const artmaker::Image& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.Height(); ++y) {
    std::string row;
    for (int x = 0; x < image.Width(); ++x) {
      char found = '?';
      // The first match in character order wins, so of two characters sharing a colour the lower
      // code is printed.
      for (char c = ' '; c <= '~' && found == '?'; ++c) {
        if (RepoPalette().Has(c) && RepoPalette().ColourOf(c) == image.At(x, y)) found = c;
      }
      row.push_back(found);
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace arttest
