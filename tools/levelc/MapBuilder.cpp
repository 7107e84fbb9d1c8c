/*
 * Builds the JSON map in one pass over a parsed source. The first tile grid fixes the map size,
 * tile grids become layers of tile ids, and on the way their solid and trap cells gather in two
 * masks shared by all grids. The masks are then merged into rectangles for the ground, while marks
 * and hand-written objects collect in named lists that become layers at the end. Positions are
 * cell numbers times the tile size, and two running counters hand out layer and object ids.
 */
#include "tools/levelc/MapBuilder.h"

#include <algorithm>

#include "level/LevelCodes.h"
#include "tools/levelc/GroundTiler.h"
#include "tools/levelc/RectangleMerger.h"
#include "tools/levelc/SourceError.h"

namespace levelc {

namespace {

using levelcheck::Dialect;
using nlohmann::json;

// Pixel sizes of a tile, and the sheet layouts of the fixed tile tables.
constexpr int kClassicTile = 56;
constexpr int kModernTile = 32;
constexpr int kSheetColumns = 8;
// The constructor's error message spells this number out, so the two change together.
constexpr size_t kModernDrawnTileLayers = 3;

// What Tiled writes into the files it saves; the game reads none of it.
constexpr const char* kTiledVersion = "1.8.2";
constexpr const char* kFormatVersion = "1.8";

const std::vector<std::string> kClassicSheets = {"map1", "map2", "map3", "map4"};
constexpr const char* kModernSheet = "tiles_modern";

/// The legend's entry for the cell at `column` of `line`; a character the legend lacks is an
/// error at that line.
template <class Legend>
const typename Legend::mapped_type& LegendEntry(const Legend& legend, const Grid& grid,
                                                const SourceLine& line, int column) {
  // The column is not checked here: MeasureGrids has already made sure that each row is exactly as
  // wide as the map.
  const char cell = line.text[column];
  const auto found = legend.find(cell);
  if (found == legend.end()) {
    throw SourceError(line.where + ": '" + std::string(1, cell) + "' at column " +
                      std::to_string(column) + " is not in the legend of \"" + grid.name + "\"");
  }
  return found->second;
}

}  // namespace

// The order matters. Measuring sizes the masks that the tile layers fill, and the ground layers
// read those masks once all tile grids are in. Object layers are written out last because marks
// and objects may still add to any of them. Layers land in the map in this same order.
json MapBuilder::Build(const LevelSource& source) {
  MapBuilder builder(source);
  builder.MeasureGrids();
  for (const Grid& grid : source.tileGrids) builder.AddTileLayer(grid);
  builder.AddGroundLayers();
  for (const Grid& grid : source.markGrids) builder.AddMarks(grid);
  builder.AddObjects();
  builder.AddObjectLayers();
  return builder.Map();
}

// Keeps a reference to the source, which must outlive the builder; Build holds both for the length
// of one call. The tile set is checked against the dialect before any work starts.
MapBuilder::MapBuilder(const LevelSource& source)
    : source_(source), tileSize_(source.dialect == Dialect::kClassic ? kClassicTile : kModernTile) {
  const bool classic = source.dialect == Dialect::kClassic;
  const bool knownSheet = classic ? std::find(kClassicSheets.begin(), kClassicSheets.end(),
                                              source.tileset) != kClassicSheets.end()
                                  : source.tileset == kModernSheet;
  if (!knownSheet) {
    throw SourceError(source.file + ": tile set \"" + source.tileset + "\" is not a " +
                      (classic ? "classic sheet (map1..map4)" : "modern sheet (tiles_modern)"));
  }
  if (!classic && source.tileGrids.size() > kModernDrawnTileLayers) {
    throw SourceError(source.file + ": a modern level draws at most 3 tile layers");
  }
}

// Needs at least one tile grid, since the first one is read straight away. Its row count and the
// length of its first row become the map size, which every other row, in mark grids too, must
// match.
void MapBuilder::MeasureGrids() {
  const Grid& first = source_.tileGrids.front();
  height_ = static_cast<int>(first.rows.size());
  width_ = height_ == 0 ? 0 : static_cast<int>(first.rows.front().text.size());
  if (width_ == 0) throw SourceError(first.where + ": the grid is empty");
  auto measure = [this](const Grid& grid) {
    if (static_cast<int>(grid.rows.size()) != height_) {
      throw SourceError(grid.where + ": grid \"" + grid.name + "\" has " +
                        std::to_string(grid.rows.size()) + " rows, the first grid " +
                        std::to_string(height_));
    }
    for (const SourceLine& row : grid.rows) {
      if (static_cast<int>(row.text.size()) != width_) {
        throw SourceError(row.where + ": row is " + std::to_string(row.text.size()) +
                          " cells wide, the first grid " + std::to_string(width_));
      }
    }
  };
  for (const Grid& grid : source_.tileGrids) measure(grid);
  for (const Grid& grid : source_.markGrids) measure(grid);
  // The masks start out as 0 by 0, so they can only be sized once the grids are known to agree.
  solid_ = CellMask(width_, height_);
  trap_ = CellMask(width_, height_);
}

void MapBuilder::AddTileLayer(const Grid& grid) {
  const auto legendLines = source_.legends.find(grid.name);
  // A grid without a legend gets an empty one: it passes if it holds nothing but '.', and any
  // other character fails in LegendEntry.
  const TileLegend legend =
      legendLines == source_.legends.end()
          ? TileLegend()
          : ReadTileLegend(legendLines->second, levelcheck::SheetTileCount(source_.dialect));
  json layer = NewLayer(grid.name, "tilelayer");
  layer["data"] = TileIds(grid, legend);
  layer["width"] = width_;
  layer["height"] = height_;
  layers_.push_back(std::move(layer));
}

// Works in two passes, because a ground tile depends on the neighbours to its right and below,
// which a single pass would not have read yet. The ground mask belongs to this grid alone, so
// ground in another layer does not change the edges here.
std::vector<int> MapBuilder::TileIds(const Grid& grid, const TileLegend& legend) {
  CellMask ground(width_, height_);
  // Points into the caller's legend, which stays alive and unchanged during the call. Cells are
  // stored row by row: in a map 10 wide, column 3 of row 2 is at 23.
  std::vector<const TileEntry*> entries(static_cast<size_t>(width_) * height_, nullptr);
  for (int row = 0; row < height_; ++row) {
    const SourceLine& line = grid.rows[row];
    for (int column = 0; column < width_; ++column) {
      const char cell = line.text[column];
      if (cell == kEmptyCell) continue;
      const TileEntry& entry = LegendEntry(legend, grid, line, column);
      entries[row * width_ + column] = &entry;
      if (entry.kind == TileEntry::Kind::kGround) ground.Set(column, row);
      if (entry.solid) solid_.Set(column, row);
      if (entry.trap) trap_.Set(column, row);
    }
  }
  const GroundTiler tiler(source_.dialect);
  // Empty cells keep 0. The tile set's first id is 1, so the ids from the legend go in without a
  // shift.
  std::vector<int> ids(entries.size(), 0);
  for (int row = 0; row < height_; ++row) {
    for (int column = 0; column < width_; ++column) {
      const TileEntry* entry = entries[row * width_ + column];
      if (entry == nullptr) continue;
      ids[row * width_ + column] =
          entry->kind == TileEntry::Kind::kGround ? tiler.TileAt(ground, column, row) : entry->id;
    }
  }
  return ids;
}

void MapBuilder::AddGroundLayers() {
  if (source_.dialect == Dialect::kClassic) {
    // The legend reader accepts "trap" in both dialects, so the check is made on placed cells: an
    // entry that is defined but never used does not fail.
    if (trap_.Any()) throw SourceError(source_.file + ": \"trap\" cells exist only in modern");
    json collider = NewLayer(std::string(LevelCodes::kColliderLayer), "objectgroup");
    for (const CellRect& rect : MergeIntoRectangles(solid_)) {
      collider["objects"].push_back(PolygonAt(rect));
    }
    // The classic collider layer is added even when no cell is solid, whereas the modern boxes
    // create their layers with the first box.
    layers_.push_back(std::move(collider));
    return;
  }
  for (const CellRect& rect : MergeIntoRectangles(solid_)) {
    AppendToObjectLayer(std::string(LevelCodes::kPhysicsLayer), RectangleAt(rect, {}));
  }
  for (const CellRect& rect : MergeIntoRectangles(trap_)) {
    AppendToObjectLayer(std::string(LevelCodes::kTrapLayer), RectangleAt(rect, {}));
  }
}

void MapBuilder::AddMarks(const Grid& grid) {
  const auto legendLines = source_.legends.find(grid.name);
  const MarkLegend legend =
      legendLines == source_.legends.end() ? MarkLegend() : ReadMarkLegend(legendLines->second);
  for (int row = 0; row < height_; ++row) {
    const SourceLine& line = grid.rows[row];
    for (int column = 0; column < width_; ++column) {
      const char cell = line.text[column];
      if (cell == kEmptyCell) continue;
      const MarkEntry& mark = LegendEntry(legend, grid, line, column);
      // Marks from different grids that name the same layer end up together in it.
      AppendToObjectLayer(mark.layer, PointAt(column, row, mark.bottom, mark.properties));
    }
  }
}

void MapBuilder::AddObjects() {
  for (const ObjectSpec& spec : source_.objects) {
    // A point has no size but still takes one cell, hence the max. In a map 20 wide, a point at
    // column 19 gives 19 + 1 = 20 and passes, and one at column 20 fails.
    if (spec.column < 0 || spec.row < 0 || spec.column + std::max(spec.columns, 1) > width_ ||
        spec.row + std::max(spec.rows, 1) > height_) {
      throw SourceError(spec.where + ": the object lies outside the map");
    }
    AppendToObjectLayer(
        spec.layer, spec.rectangle ? RectangleAt({spec.column, spec.row, spec.columns, spec.rows},
                                                 spec.properties)
                                   : PointAt(spec.column, spec.row, false, spec.properties));
  }
}

void MapBuilder::AddObjectLayers() {
  // Moves the lists out, so this runs once, after the last object is in.
  for (auto& [name, objects] : objectLayers_) {
    json layer = NewLayer(name, "objectgroup");
    layer["objects"] = std::move(objects);
    layers_.push_back(std::move(layer));
  }
}

void MapBuilder::AppendToObjectLayer(const std::string& layer, json object) {
  // A linear search over a vector, because a map keyed by name would lose the order of first
  // appearance.
  auto found = std::find_if(objectLayers_.begin(), objectLayers_.end(),
                            [&](const auto& entry) { return entry.first == layer; });
  if (found == objectLayers_.end()) {
    objectLayers_.emplace_back(layer, json::array());
    found = std::prev(objectLayers_.end());
  }
  found->second.push_back(std::move(object));
}

// Each call uses up a layer id, so ids follow the order of creation. Object layers start with an
// empty array, so one that gets no objects still has a list.
json MapBuilder::NewLayer(const std::string& name, const char* type) {
  json layer = {{"id", nextLayerId_++}, {"name", name}, {"type", type}, {"opacity", 1},
                {"visible", true},      {"x", 0},       {"y", 0}};
  if (std::string(type) == "objectgroup") {
    layer["draworder"] = "topdown";
    layer["objects"] = json::array();
  }
  return layer;
}

// Object ids run on across all layers and are not restarted for each.
json MapBuilder::NewObject(int x, int y, int width, int height) {
  return {{"id", nextObjectId_++}, {"name", ""}, {"type", ""}, {"rotation", 0},
          {"visible", true},       {"x", x},     {"y", y},     {"width", width},
          {"height", height}};
}

// With 32-pixel tiles, column 2 and row 3 give the centre (80, 112); with `bottom` set, y becomes
// 128, the top of the next row.
json MapBuilder::PointAt(int column, int row, bool bottom, const Properties& properties) {
  const int y = bottom ? tileSize_ * (row + 1) : tileSize_ * row + tileSize_ / 2;
  json object = NewObject(tileSize_ * column + tileSize_ / 2, y, 0, 0);
  object["point"] = true;
  // The properties become a JSON object of names to strings, so a numeric value is still written
  // as text.
  if (!properties.empty()) object["properties"] = properties;
  return object;
}

json MapBuilder::RectangleAt(const CellRect& rect, const Properties& properties) {
  json object = NewObject(tileSize_ * rect.column, tileSize_ * rect.row, tileSize_ * rect.columns,
                          tileSize_ * rect.rows);
  if (!properties.empty()) object["properties"] = properties;
  return object;
}

// The object sits at the rectangle's top left corner and its points are relative to that, so width
// and height stay 0. Three classic cells in a row give the corners (0, 0), (0, 56), (168, 56) and
// (168, 0).
json MapBuilder::PolygonAt(const CellRect& rect) {
  json object = NewObject(tileSize_ * rect.column, tileSize_ * rect.row, 0, 0);
  const int w = tileSize_ * rect.columns;
  const int h = tileSize_ * rect.rows;
  // Counter-clockwise once y is flipped to point up, as the physics prefers.
  object["polygon"] = json::array(
      {{{"x", 0}, {"y", 0}}, {{"x", 0}, {"y", h}}, {{"x", w}, {"y", h}}, {{"x", w}, {"y", 0}}});
  return object;
}

json MapBuilder::TileSet() const {
  const int count = levelcheck::SheetTileCount(source_.dialect);
  // Whole-number division: the tile count must be a multiple of the column count, or the last
  // partial row would be missing from the image height.
  const int rows = count / kSheetColumns;
  return {{"firstgid", 1},
          {"name", source_.tileset},
          {"image", source_.tileset + ".png"},
          {"imagewidth", kSheetColumns * tileSize_},
          {"imageheight", rows * tileSize_},
          {"tilewidth", tileSize_},
          {"tileheight", tileSize_},
          {"columns", kSheetColumns},
          {"tilecount", count},
          {"margin", 0},
          {"spacing", 0}};
}

// Reads the id counters as they stand, so it must come after the last layer and object have been
// made.
json MapBuilder::Map() const {
  return {{"type", "map"},
          {"version", kFormatVersion},
          {"tiledversion", kTiledVersion},
          {"orientation", "orthogonal"},
          {"renderorder", "right-down"},
          {"infinite", false},
          {"compressionlevel", -1},
          {"width", width_},
          {"height", height_},
          {"tilewidth", tileSize_},
          {"tileheight", tileSize_},
          {"nextlayerid", nextLayerId_},
          {"nextobjectid", nextObjectId_},
          {"layers", layers_},
          {"tilesets", json::array({TileSet()})}};
}

}  // namespace levelc
