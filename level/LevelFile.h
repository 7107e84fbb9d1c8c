#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/json/JsonNode.h"

/// A level file as the builders read it, and the checks that keep a malformed file from
/// crashing or flooding the game: each problem is logged once with the file's name, and what
/// is valid is still built.
class LevelFile {
 public:
  /// Beyond these a map is refused as absurd (the largest shipped level is a few hundred columns).
  static constexpr int kMaxColumns = 20000;
  static constexpr int kMaxRows = 2000;
  static constexpr long kMaxCells = 2'000'000;
  /// The most tiles (filled cells of every tile layer) and objects a level may build: a hundred
  /// times our busiest level, and what loads, plays and tears down in a few seconds.
  static constexpr long kMaxBuilt = 250'000;
  /// Tiled keeps flip flags in the top three bits of a tile id.
  static constexpr uint32_t kFlipBits = 0xE0000000u;

  /// Loads and parses the text resource; nothing (and one log line) when it is missing, not
  /// JSON, not a map, or of absurd size. A missing file logs `missingLine`.
  static std::optional<LevelFile> Read(const std::string& resourcePath,
                                       std::string_view missingLine);
  /// The same for a file outside the resources (a designer's level given on the command line).
  static std::optional<LevelFile> ReadPath(const std::filesystem::path& path);

  const std::string& name() const { return name_; }
  const engine::JsonNode& root() const { return root_; }
  int width() const { return width_; }
  int height() const { return height_; }

  /// The tile ids of a layer's "data": exactly width × height whole numbers. Flip flags are
  /// dropped; ids above `sheetSize` become 0. A missing, mistyped or wrongly sized array
  /// gives nothing. Each fault is logged naming `file` and `layerName`.
  static std::optional<std::vector<int>> TileIds(const engine::JsonNode& data, int width,
                                                 int height, int sheetSize, const std::string& file,
                                                 std::string_view layerName);

  /// A custom property's text, read from the object form {"name": value} or from the array
  /// form current Tiled writes ([{"name", "type", "value"}]); nullopt when absent.
  static std::optional<std::string> Property(const engine::JsonNode& object, std::string_view name);

  /// The object's point in pixels, or nothing (logged) when "x" or "y" is missing or not a
  /// number.
  static std::optional<engine::Vec2> Point(const engine::JsonNode& object, const std::string& file);
  /// The rectangle's size in pixels: both positive and below an absurd bound, else nothing
  /// (logged).
  static std::optional<engine::Vec2> Size(const engine::JsonNode& object, const std::string& file);
  /// A polygon's vertices in pixels: at least three, each with whole-number coordinates, else
  /// nothing (logged).
  static std::optional<std::vector<engine::Vec2>> Polygon(const engine::JsonNode& polygon,
                                                          const std::string& file);

 private:
  static std::optional<LevelFile> Parse(const std::string& text, const std::string& name);

  std::string name_;
  engine::JsonNode root_;
  int width_ = 0;
  int height_ = 0;
};
