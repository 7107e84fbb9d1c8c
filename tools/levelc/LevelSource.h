#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/levelcheck/Dialect.h"

namespace levelc {

using Properties = std::map<std::string, std::string>;

/// What one legend character of a tile grid stands for.
struct TileEntry {
  /// A fixed tile id, or ground whose edge and corner tiles follow its neighbours.
  enum class Kind { kId, kGround };
  Kind kind = Kind::kId;
  int id = 0;
  /// Solid cells become ground polygons (classic) or "physics" boxes (modern).
  bool solid = false;
  /// Modern only: cells that become "trap" boxes, deadly to touch.
  bool trap = false;
};

/// What one legend character of a mark grid places: a point object on a layer.
struct MarkEntry {
  std::string layer;
  Properties properties;
  /// The point sits on the cell's bottom edge instead of its centre.
  bool bottom = false;
};

/// One line of source text and where it came from ("file:line").
struct SourceLine {
  std::string where;
  std::string text;
};

/// A block of rows, one character per cell, as written in the source.
struct Grid {
  std::string name;
  std::vector<SourceLine> rows;
  /// "file:line" of the section header.
  std::string where;
};

/// An object written out by hand in an objects section, in cells of the dialect's tile size.
struct ObjectSpec {
  std::string layer;
  bool rectangle = false;
  int column = 0;
  int row = 0;
  int columns = 0;
  int rows = 0;
  Properties properties;
  std::string where;
};

/// A parsed level source: everything the map builder needs, before any geometry is derived.
struct LevelSource {
  std::string file;
  /// Resource path of the output without extension, e.g. "Maps/level1_1".
  std::string output;
  levelcheck::Dialect dialect = levelcheck::Dialect::kClassic;
  /// Tile-set name; the image is this name with ".png".
  std::string tileset;
  std::vector<Grid> tileGrids;
  std::vector<Grid> markGrids;
  /// Raw legend lines per grid name, with their "file:line"; read once it is known which
  /// kind of grid they serve.
  std::map<std::string, std::vector<SourceLine>> legends;
  std::vector<ObjectSpec> objects;
};

}  // namespace levelc
