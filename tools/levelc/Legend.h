#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/levelc/LevelSource.h"

namespace levelc {

/// The empty cell in every grid.
constexpr char kEmptyCell = '.';

using TileLegend = std::map<char, TileEntry>;
using MarkLegend = std::map<char, MarkEntry>;

/// Reads "C ID|ground [solid] [trap]" lines; a later line for the same character wins, so a
/// level can override an included legend. Ids must lie within the sheet of `tileCount` tiles.
TileLegend ReadTileLegend(const std::vector<SourceLine>& lines, int tileCount);

/// Reads "C LAYER [bottom] [name=value ...]" lines.
MarkLegend ReadMarkLegend(const std::vector<SourceLine>& lines);

}  // namespace levelc
