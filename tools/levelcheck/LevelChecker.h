#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/json/JsonNode.h"
#include "tools/levelcheck/Dialect.h"
#include "tools/levelcheck/GameReading.h"
#include "tools/levelcheck/Report.h"

namespace levelcheck {

/// Validates a level file against the level format the game reads: structure, tile ids,
/// object geometry, pipes and their targets, and that the level can start and end.
class LevelChecker {
 public:
  /// Checks one file; the dialect is guessed from the file when none is given. With
  /// `checkReach`, also that the finish is within the hero's reach (ReachCheck).
  static Report CheckFile(const std::filesystem::path& file,
                          std::optional<Dialect> dialect = std::nullopt, bool checkReach = false);

 private:
  /// The kinds of object a layer holds, for the geometry each must carry.
  enum class Shape { kPoint, kRectangle, kPolygon };

  LevelChecker(std::filesystem::path file, Report& report, GameReading& game);

  void CheckMap(const engine::JsonNode& map, Dialect dialect);
  bool CheckSize(const engine::JsonNode& map);
  /// Checks "data" of tile layer number `index` as the game reads it; returns the ids used.
  std::set<int> CheckTileLayer(size_t index, const std::string& name, int sheetTiles);
  /// Checks the point of every object of layer number `index` and the geometry its shape
  /// needs, as the game reads them.
  void CheckObjects(size_t index, const engine::JsonNode& layer, const std::string& name,
                    Shape shape);
  void CheckPolygon(size_t index, size_t objectIndex, const engine::JsonNode& object,
                    const std::string& where);
  /// Warns when the object's properties are in a form the game does not read.
  void CheckProperties(size_t index, size_t objectIndex, const std::string& where);
  bool HasObjectList(const engine::JsonNode& layer, const std::string& name);

  // Classic dialect (ClassicRules.cpp).
  void CheckClassic(const engine::JsonNode& map);
  void CheckClassicLayer(size_t index, const engine::JsonNode& layer, const std::string& name);
  void CheckPipes(size_t index, const engine::JsonNode& layer);
  void CheckPipeTarget(const std::string& target, bool labelled, const std::string& where);
  void CheckTutorials(size_t index, const engine::JsonNode& layer);
  void CheckClassicStartAndEnd();

  // Modern dialect (ModernRules.cpp).
  void CheckModern(const engine::JsonNode& map);
  void CheckModernTileSet(const engine::JsonNode& map);
  void CheckModernObjectLayer(size_t index, const engine::JsonNode& layer, const std::string& name);
  void CheckModernKinds(size_t index, const engine::JsonNode& layer, const std::string& name);
  void CheckModernPipes(size_t index, const engine::JsonNode& layer);
  void CheckModernStartAndEnd();

  std::filesystem::path file_;
  Report& report_;
  GameReading& game_;
  int width_ = 0;
  int height_ = 0;

  // What the layers held, for the whole-level rules.
  std::set<int> itemIds_;
  std::set<int> monsterIds_;
  int inPipes_ = 0;
  int outPipes_ = 0;
  int modernStarts_ = 0;
  int modernFinishes_ = 0;
  int modernBosses_ = 0;
  std::set<std::string> modernPipeTypes_;
};

/// The text under `key` of a JSON object; empty when missing or not a string.
std::string StringField(const engine::JsonNode& object, const char* key);

}  // namespace levelcheck
