#include "tools/levelcheck/LevelChecker.h"

#include "tools/levelcheck/PipeValue.h"
#include "tools/levelcheck/ReachCheck.h"

#include <fstream>
#include <sstream>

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

/// Line and column (both from 1) of a byte offset, for parse errors a designer can find.
std::pair<size_t, size_t> LineAndColumn(const std::string& text, size_t offset) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return {line, column};
}

/// The reader's explanation without its own prefix and position.
std::string ParseErrorReason(const std::string& what) {
  const size_t column = what.find("column ");
  const size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

bool IsPositiveNumber(const json& object, const char* key) {
  return object.contains(key) && object[key].is_number() && object[key].get<double>() > 0;
}

}  // namespace

std::string PropertyText(const json& object, const std::string& key) {
  if (!object.is_object() || !object.contains("properties")) return "";
  const json& properties = object["properties"];
  if (!properties.is_object() || !properties.contains(key)) return "";
  const json& value = properties[key];
  return value.is_string() ? value.get<std::string>() : value.dump();
}

bool HasReadableProperties(const json& object) {
  return object.is_object() && (!object.contains("properties") || object["properties"].is_object());
}

bool HasProperty(const json& object, const std::string& key) {
  return object.is_object() && object.contains("properties") && object["properties"].is_object() &&
         object["properties"].contains(key);
}

LevelChecker::LevelChecker(std::filesystem::path file, Report& report)
    : file_(std::move(file)), report_(report) {}

Report LevelChecker::CheckFile(const std::filesystem::path& file, std::optional<Dialect> dialect,
                               bool checkReach) {
  Report report(file.string());
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    report.Error("cannot read the file");
    return report;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  json map;
  try {
    map = json::parse(text);
  } catch (const json::parse_error& e) {
    auto [line, column] = LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1);
    report.Error("invalid JSON at line " + std::to_string(line) + ", column " +
                 std::to_string(column) + ": " + ParseErrorReason(e.what()));
    return report;
  }
  LevelChecker checker(file, report);
  const Dialect chosen = dialect.value_or(GuessDialect(file, map));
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
    if (!map.contains(key) || !map[key].is_number_integer() || map[key].get<int>() <= 0) {
      report_.Error(std::string("\"") + key + "\" is missing or not a positive whole number");
      valid = false;
    }
  }
  if (!valid) return false;
  width_ = map["width"].get<int>();
  height_ = map["height"].get<int>();
  return true;
}

std::set<int> LevelChecker::CheckTileLayer(const json& layer, const std::string& name,
                                           int sheetTiles) {
  std::set<int> used;
  const std::string where = "layer " + Quoted(name);
  if (!layer.contains("data") || !layer["data"].is_array()) {
    report_.Error(where + ": no \"data\" array");
    return used;
  }
  const json& data = layer["data"];
  const size_t expected = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (data.size() != expected) {
    report_.Error(where + ": \"data\" has " + std::to_string(data.size()) + " entries, expected " +
                  std::to_string(width_) + " x " + std::to_string(height_) + " = " +
                  std::to_string(expected));
  }
  for (size_t i = 0; i < data.size(); ++i) {
    const std::string cell =
        "column " + std::to_string(i % width_) + ", row " + std::to_string(i / width_);
    if (!data[i].is_number_integer() || data[i].get<long long>() < 0) {
      report_.Error(where + ": entry at " + cell + " is not a tile id: " + data[i].dump());
      continue;
    }
    const long long id = data[i].get<long long>();
    if (id > sheetTiles) {
      report_.Error(where + ": tile id " + std::to_string(id) + " at " + cell + " is beyond the " +
                    std::to_string(sheetTiles) + " tiles of the sheet");
      continue;
    }
    if (id > 0) used.insert(static_cast<int>(id));
  }
  return used;
}

bool LevelChecker::HasObjectList(const json& layer, const std::string& name) {
  if (layer.contains("objects") && layer["objects"].is_array()) return true;
  report_.Error("layer " + Quoted(name) + ": no \"objects\" array");
  return false;
}

void LevelChecker::CheckObjects(const json& layer, const std::string& name, Shape shape) {
  if (!HasObjectList(layer, name)) return;
  const json& objects = layer["objects"];
  for (size_t i = 0; i < objects.size(); ++i) {
    const json& object = objects[i];
    const std::string where = ObjectLabel(name, i, object);
    if (!object.is_object()) {
      report_.Error(where + " is not a JSON object");
      continue;
    }
    if (!object.contains("x") || !object["x"].is_number() || !object.contains("y") ||
        !object["y"].is_number()) {
      report_.Error(where + " has no numeric \"x\" and \"y\"");
    }
    CheckProperties(object, where);
    if (shape == Shape::kRectangle &&
        (!IsPositiveNumber(object, "width") || !IsPositiveNumber(object, "height"))) {
      report_.Error(where + " is a rectangle without a positive \"width\" and \"height\"");
    }
    if (shape == Shape::kPolygon) CheckPolygon(object, where);
  }
}

void LevelChecker::CheckPolygon(const json& object, const std::string& where) {
  if (!object.contains("polygon")) {
    report_.Warning(where + " has no \"polygon\" and is ignored");
    return;
  }
  const json& polygon = object["polygon"];
  if (!polygon.is_array() || polygon.size() < 3) {
    report_.Error(where + ": a polygon needs at least 3 vertices");
    return;
  }
  for (size_t v = 0; v < polygon.size(); ++v) {
    const json& vertex = polygon[v];
    const bool whole = vertex.is_object() && vertex.contains("x") && vertex.contains("y") &&
                       vertex["x"].is_number_integer() && vertex["y"].is_number_integer();
    if (!whole) {
      report_.Error(where + ": polygon vertex " + std::to_string(v) +
                    " is not a pair of whole numbers: " + vertex.dump());
    }
  }
}

bool LevelChecker::CheckProperties(const json& object, const std::string& where) {
  if (!object.contains("properties")) return true;
  if (object["properties"].is_object()) return true;
  report_.Error(where +
                ": \"properties\" must be an object of name to value (the game does not "
                "read the array form)");
  return false;
}

}  // namespace levelcheck
