#include "tools/levelcheck/LevelChecker.h"

#include "tools/levelcheck/PipeValue.h"
#include "tools/levelcheck/ReachCheck.h"

#include "engine/files/TextFile.h"

namespace levelcheck {

namespace {

using nlohmann::json;

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string ObjectLabel(const std::string& layer, size_t index, const json& object) {
  std::string label = "layer " + Quoted(layer) + ": object " + std::to_string(index);
  if (object.is_object() && object.contains("id")) label += " (id " + object["id"].dump() + ")";
  return label;
}

}  // namespace

std::string StringField(const json& object, const char* key) {
  if (!object.is_object()) return "";
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

LevelChecker::LevelChecker(std::filesystem::path file, Report& report, GameReading& game)
    : file_(std::move(file)), report_(report), game_(game) {}

Report LevelChecker::CheckFile(const std::filesystem::path& file, std::optional<Dialect> dialect,
                               bool checkReach) {
  Report report(file.string());
  // What the game refuses is refused here in its words; the rules below come on top.
  std::optional<GameReading> game = GameReading::Read(file, report);
  if (!game) return report;
  const engine::TextFile::Result read = engine::TextFile::Read(file);
  if (!read.ok()) {
    report.Error(read.problem);
    return report;
  }
  const std::string& text = *read.text;
  // The game's reader has taken the text, positioned errors and bounds included; the rules
  // below walk nlohmann's plain tree of it.
  const json map = json::parse(text, nullptr, false);
  if (map.is_discarded()) {
    report.Error("the game reads this file but the checker cannot parse it");
    return report;
  }
  LevelChecker checker(file, report, *game);
  const Dialect chosen = dialect.value_or(GuessDialect(file, game->root()));
  checker.CheckMap(map, chosen);
  // The walk needs a sound map, and a pipe room has no finish of its own.
  if (checkReach && !report.HasErrors() && !IsPipeRoomName(file.stem().string())) {
    ReachCheck::Run(map, chosen, report);
  }
  return report;
}

void LevelChecker::CheckMap(const json& map, Dialect dialect) {
  if (!map.is_object()) {
    report_.Error("the top level is not a JSON object");
    return;
  }
  if (!CheckSize(map)) return;
  if (!map.contains("layers") || !map["layers"].is_array()) {
    report_.Error("no \"layers\" array");
    return;
  }
  if (dialect == Dialect::kClassic) {
    CheckClassic(map);
  } else {
    CheckModern(map);
  }
}

bool LevelChecker::CheckSize(const json& map) {
  bool valid = true;
  for (const char* key : {"width", "height"}) {
    const auto it = map.find(key);
    if (it == map.end() || !it->is_number_integer() || it->get<long long>() <= 0) {
      report_.Error(std::string("\"") + key + "\" is missing or not a positive whole number");
      valid = false;
    }
  }
  if (!valid) return false;
  // The game has refused anything beyond its limits already.
  width_ = static_cast<int>(map["width"].get<long long>());
  height_ = static_cast<int>(map["height"].get<long long>());
  return true;
}

std::set<int> LevelChecker::CheckTileLayer(size_t index, const std::string& name, int sheetTiles) {
  std::set<int> used;
  const std::optional<std::vector<int>> ids =
      game_.TileIds(index, width_, height_, sheetTiles, name);
  if (!ids) return used;
  for (const int id : *ids) {
    if (id > 0) used.insert(id);
  }
  return used;
}

bool LevelChecker::HasObjectList(const json& layer, const std::string& name) {
  if (layer.contains("objects") && layer["objects"].is_array()) return true;
  report_.Error("layer " + Quoted(name) + ": no \"objects\" array");
  return false;
}

void LevelChecker::CheckObjects(size_t index, const json& layer, const std::string& name,
                                Shape shape) {
  if (!HasObjectList(layer, name)) return;
  const json& objects = layer["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    const json& object = objects[i];
    const std::string where = ObjectLabel(name, i, object);
    if (!object.is_object()) {
      report_.Error(where + " is not a JSON object");
      continue;
    }
    game_.Point(index, i, where);
    CheckProperties(index, i, where);
    if (shape == Shape::kRectangle) game_.Size(index, i, where);
    if (shape == Shape::kPolygon) CheckPolygon(index, i, object, where);
  }
}

void LevelChecker::CheckPolygon(size_t index, size_t objectIndex, const json& object,
                                const std::string& where) {
  if (!object.contains("polygon")) {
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
