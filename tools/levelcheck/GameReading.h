#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelFile.h"
#include "tools/levelcheck/Report.h"

namespace levelcheck {

/// The game's own reading of a level file (`LevelFile`, the code the game builds from): what
/// the game refuses or skips, the checker reports as an error in the game's words, so the two
/// cannot disagree about a file.
class GameReading {
 public:
  /// Reads `file` as the game does; nothing when the game refuses the whole file (its
  /// reasons are in `report`).
  static std::optional<GameReading> Read(const std::filesystem::path& file, Report& report);

  /// The tile ids the game takes from layer `layer`'s "data", or nothing (reported).
  std::optional<std::vector<int>> TileIds(size_t layer, int width, int height, int sheetTiles,
                                          const std::string& name);
  /// Whether the game takes the point, rectangle size or polygon of object `object` of layer
  /// `layer`; a refusal is reported after `where`.
  bool Point(size_t layer, size_t object, const std::string& where);
  bool Size(size_t layer, size_t object, const std::string& where);
  bool Polygon(size_t layer, size_t object, const std::string& where);
  /// Property `name` of object `object` of layer `layer` as the game reads it: from the object
  /// form or Tiled's list form, as text; nothing when absent.
  std::optional<std::string> Property(size_t layer, size_t object, std::string_view name) const;
  /// Whether the object's "properties" is absent or in a form the game reads.
  bool PropertiesReadable(size_t layer, size_t object) const;
  /// The file's tree as the game parsed it.
  const engine::JsonNode& root() const { return file_.root(); }

 private:
  GameReading(LevelFile file, Report& report) : file_(std::move(file)), report_(&report) {}
  engine::JsonNode Object(size_t layer, size_t object) const;
  /// Turns what the game logged about this file since the last call into errors.
  void ReportComplaints(const std::string& where);

  LevelFile file_;
  Report* report_;
};

}  // namespace levelcheck
