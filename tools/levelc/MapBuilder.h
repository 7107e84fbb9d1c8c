#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/levelc/CellMask.h"
#include "tools/levelc/Legend.h"
#include "tools/levelc/LevelSource.h"
#include "tools/levelc/RectangleMerger.h"

namespace levelc {

/// Turns a parsed source into a Tiled JSON map of its dialect: tile layers from the tile grids,
/// ground polygons (classic) or "physics"/"trap" boxes (modern) from the solid cells, and object
/// layers from the mark grids and object sections. Throws SourceError on a mistake.
class MapBuilder {
 public:
  static nlohmann::json Build(const LevelSource& source);

 private:
  explicit MapBuilder(const LevelSource& source);

  void MeasureGrids();
  void AddTileLayer(const Grid& grid);
  std::vector<int> TileIds(const Grid& grid, const TileLegend& legend);
  void AddGroundLayers();
  void AddMarks(const Grid& grid);
  void AddObjects();
  void AddObjectLayers();
  nlohmann::json Map() const;
  nlohmann::json TileSet() const;

  /// Point object at a cell: its centre, or the middle of its bottom edge.
  nlohmann::json PointAt(int column, int row, bool bottom, const Properties& properties);
  nlohmann::json RectangleAt(const CellRect& rect, const Properties& properties);
  nlohmann::json PolygonAt(const CellRect& rect);
  nlohmann::json NewObject(int x, int y, int width, int height);
  nlohmann::json NewLayer(const std::string& name, const char* type);
  void AppendToObjectLayer(const std::string& layer, nlohmann::json object);

  const LevelSource& source_;
  int tileSize_;
  int width_ = 0;
  int height_ = 0;
  CellMask solid_{0, 0};
  CellMask trap_{0, 0};
  nlohmann::json layers_ = nlohmann::json::array();
  /// Object layers in the order their names first appear.
  std::vector<std::pair<std::string, nlohmann::json>> objectLayers_;
  int nextLayerId_ = 1;
  int nextObjectId_ = 1;
};

}  // namespace levelc
