/*
 * Builds the table from characters to colours out of palette text. Load reads the file and hands
 * it to Parse, which adds one colour per line and stops at the first fault.
 */
#include "tools/artmaker/Palette.h"

#include <fstream>
#include <sstream>

#include "tools/artmaker/ArtError.h"
#include "tools/artmaker/TextLines.h"

namespace artmaker {

Palette::Palette() {
  colours_[Index('.')] = kTransparent;
}

bool Palette::Add(char c, Rgba colour) {
  // '.' is taken by the constructor, so a palette line for it fails as a second definition.
  if (Has(c)) return false;
  colours_[Index(c)] = colour;
  return true;
}

Palette Palette::Parse(const std::string& text, const std::string& fileName) {
  Palette palette;
  const auto lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int lineNumber = static_cast<int>(i) + 1;
    const auto tokens = Tokenize(lines[i], fileName, lineNumber);
    if (tokens.empty()) continue;
    // Only the character and the colour are required; later tokens are not looked at.
    if (tokens.size() < 2 || tokens[0].size() != 1) {
      throw ArtError(fileName, lineNumber, "expected '<char> #RRGGBB <name>'");
    }
    const auto colour = ParseHexColour(tokens[1]);
    if (!colour) throw ArtError(fileName, lineNumber, "bad colour '" + tokens[1] + "'");
    if (!palette.Add(tokens[0][0], *colour)) {
      throw ArtError(fileName, lineNumber, "colour '" + tokens[0] + "' is defined twice");
    }
  }
  return palette;
}

Palette Palette::Load(const std::string& path) {
  return Parse(ReadTextFile(path), path);
}

}  // namespace artmaker
