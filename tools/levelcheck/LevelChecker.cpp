/*
 * Runs the checks on one level file and gathers the findings in a Report. CheckFile lets
 * GameReading parse the file first; CheckMap then settles the size and the "layers" array before
 * it hands the tree to the rules of the chosen dialect, and the reach walk comes last. Those rules
 * call back into CheckTileLayer and CheckObjects, which pass layer and object numbers on to
 * GameReading, so the numbers must be positions in the file's own arrays. CheckSize has to succeed
 * before CheckTileLayer runs, because that reads the width and height it stores.
 */
#include "tools/levelcheck/LevelChecker.h"

#include "tools/levelcheck/PipeValue.h"
#include "tools/levelcheck/ReachCheck.h"

namespace levelcheck {

namespace {

using engine::JsonNode;

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// Gives messages such as `layer "finish": object 0 (id 7)`. A text id is quoted, a number is not,
// and an id of another type leaves just the position, counted from 0.
std::string ObjectLabel(const std::string& layer, size_t index, const JsonNode& object) {
  std::string label = "layer " + Quoted(layer) + ": object " + std::to_string(index);
  const JsonNode id = object["id"];
  if (id.IsString()) label += " (id " + Quoted(id.Text()) + ")";
  if (id.IsNumber()) label += " (id " + id.Text() + ")";
  return label;
}

}  // namespace

std::string StringField(const JsonNode& object, const char* key) {
  const JsonNode field = object[key];
  return field.IsString() ? field.Text() : std::string();
}

// Keeps references to `report` and `game`, so both must outlive the checker; CheckFile declares
// them before it.
LevelChecker::LevelChecker(std::filesystem::path file, Report& report, GameReading& game)
    : file_(std::move(file)), report_(report), game_(game) {}

Report LevelChecker::CheckFile(const std::filesystem::path& file, std::optional<Dialect> dialect,
                               bool checkReach) {
  Report report(file.string());
  // What the game refuses is refused here in its words; the rules below come on top.
  std::optional<GameReading> game = GameReading::Read(file, report);
  if (!game) return report;
  // The rules walk the tree the game's reading parsed: one parse, one reading of properties.
  const JsonNode& map = game->root();
  LevelChecker checker(file, report, *game);
  const Dialect chosen = dialect.value_or(GuessDialect(file, map));
  checker.CheckMap(map, chosen);
  // The walk needs a sound map, and a pipe room has no finish of its own.
  if (checkReach && !report.HasErrors() && !IsPipeRoomName(file.stem().string())) {
    // HasErrors also sees what the game's reading reported, while warnings alone do not hold the
    // walk back.
    ReachCheck::Run(map, chosen, report);
  }
  return report;
}

void LevelChecker::CheckMap(const JsonNode& map, Dialect dialect) {
  if (!map.IsObject()) {
    report_.Error("the top level is not a JSON object");
    return;
  }
  if (!CheckSize(map)) return;
  if (!map["layers"].IsArray()) {
    report_.Error("no \"layers\" array");
    return;
  }
  if (dialect == Dialect::kClassic) {
    CheckClassic(map);
  } else {
    CheckModern(map);
  }
}

bool LevelChecker::CheckSize(const JsonNode& map) {
  bool valid = true;
  // Both keys are looked at before giving up, so a map with two bad sides gets two errors in one
  // run.
  for (const char* key : {"width", "height"}) {
    const JsonNode size = map[key];
    if (!size.IsWholeNumber() || size.AsInt64() <= 0) {
      report_.Error(std::string("\"") + key + "\" is missing or not a positive whole number");
      valid = false;
    }
  }
  if (!valid) return false;
  // The game has refused anything beyond its limits already.
  width_ = map["width"].AsInt();
  height_ = map["height"].AsInt();
  return true;
}

std::set<int> LevelChecker::CheckTileLayer(size_t index, const std::string& name, int sheetTiles) {
  std::set<int> used;
  const std::optional<std::vector<int>> ids =
      game_.TileIds(index, width_, height_, sheetTiles, name);
  // Unreadable data gives the same empty set as a layer of zeros; the set alone does not tell them
  // apart.
  if (!ids) return used;
  for (const int id : *ids) {
    // Zero marks no tile: data of 0, 5, 5, 2 gives {2, 5}.
    if (id > 0) used.insert(id);
  }
  return used;
}

bool LevelChecker::HasObjectList(const JsonNode& layer, const std::string& name) {
  if (layer["objects"].IsArray()) return true;
  report_.Error("layer " + Quoted(name) + ": no \"objects\" array");
  return false;
}

void LevelChecker::CheckObjects(size_t index, const JsonNode& layer, const std::string& name,
                                Shape shape) {
  if (!HasObjectList(layer, name)) return;
  const JsonNode objects = layer["objects"];
  for (size_t i = 0; i < objects.Count(); ++i) {
    const JsonNode object = objects[i];
    // The label is built before the entry is known to be an object, because the error just below
    // needs it too.
    const std::string where = ObjectLabel(name, i, object);
    if (!object.IsObject()) {
      report_.Error(where + " is not a JSON object");
      continue;
    }
    game_.Point(index, i, where);
    CheckProperties(index, i, where);
    if (shape == Shape::kRectangle) game_.Size(index, i, where);
    if (shape == Shape::kPolygon) CheckPolygon(index, i, object, where);
  }
}

// A missing polygon is only a warning, and the return keeps it from being read as a broken one.
void LevelChecker::CheckPolygon(size_t index, size_t objectIndex, const JsonNode& object,
                                const std::string& where) {
  if (!object["polygon"].Exists()) {
    report_.Warning(where + " has no \"polygon\" and is ignored");
    return;
  }
  game_.Polygon(index, objectIndex, where);
}

void LevelChecker::CheckProperties(size_t index, size_t objectIndex, const std::string& where) {
  if (game_.PropertiesReadable(index, objectIndex)) return;
  report_.Warning(where +
                  ": \"properties\" is neither an object of name to value nor Tiled's list of "
                  "{\"name\", \"value\"}; the game reads none of them");
}

}  // namespace levelcheck
