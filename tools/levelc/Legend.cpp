/*
 * Turns the raw lines of a legend section into a map from grid character to entry. Both readers go
 * through one splitter, which takes the character off the front and tokenizes the rest, so they
 * can rely on a first token being there.
 */
#include "tools/levelc/Legend.h"

#include "tools/levelc/SourceError.h"
#include "tools/levelc/Tokens.h"

namespace levelc {

namespace {

/// The character a legend line defines, and the rest of its tokens.
std::pair<char, std::vector<std::string>> SplitLegendLine(const SourceLine& line) {
  const std::string& text = line.text;
  // The length test comes first so that text[1] exists. "# 12 solid" gives '#' with the tokens 12
  // and solid, while "ab 12" is refused.
  if (text.size() < 3 || (text[1] != ' ' && text[1] != '\t')) {
    throw SourceError(line.where + ": a legend line is \"C definition\"");
  }
  if (text[0] == kEmptyCell) {
    throw SourceError(line.where + ": '.' is always the empty cell");
  }
  std::vector<std::string> tokens = Tokenize(std::string_view(text).substr(2), line.where);
  // Both callers read tokens[0] unchecked, so an empty list must not leave here.
  if (tokens.empty()) throw SourceError(line.where + ": a legend line is \"C definition\"");
  return {text[0], std::move(tokens)};
}

}  // namespace

TileLegend ReadTileLegend(const std::vector<SourceLine>& lines, int tileCount) {
  TileLegend legend;
  for (const SourceLine& line : lines) {
    auto [cell, tokens] = SplitLegendLine(line);
    TileEntry entry;
    if (tokens[0] == "ground") {
      entry.kind = TileEntry::Kind::kGround;
    } else {
      entry.id = ReadInt(tokens[0], "a tile id", line.where);
      // 0 is refused because TileIds writes it for empty cells.
      if (entry.id < 1 || entry.id > tileCount) {
        throw SourceError(line.where + ": tile id " + tokens[0] + " is not within 1.." +
                          std::to_string(tileCount));
      }
    }
    for (size_t i = 1; i < tokens.size(); ++i) {
      if (tokens[i] == "solid") {
        entry.solid = true;
      } else if (tokens[i] == "trap") {
        entry.trap = true;
      } else {
        throw SourceError(line.where + ": unknown tile flag \"" + tokens[i] + "\"");
      }
    }
    // The whole entry is replaced: "# 5 solid" followed by "# 7" leaves tile 7, not solid.
    legend[cell] = entry;
  }
  return legend;
}

MarkLegend ReadMarkLegend(const std::vector<SourceLine>& lines) {
  MarkLegend legend;
  for (const SourceLine& line : lines) {
    auto [cell, tokens] = SplitLegendLine(line);
    MarkEntry entry;
    entry.layer = tokens[0];
    // "bottom" counts only right after the layer name; properties then start one token later.
    size_t first = 1;
    if (tokens.size() > 1 && tokens[1] == "bottom") {
      entry.bottom = true;
      first = 2;
    }
    entry.properties = ReadProperties(tokens, first, line.where);
    legend[cell] = std::move(entry);
  }
  return legend;
}

}  // namespace levelc
