/*
 * Runs the game's own level reader over a file and turns the warnings it logs into errors in a
 * report. Read opens the file and keeps the parsed tree; later calls pass parts of that tree to
 * LevelFile by layer and object index. The link between the two sides is the global log: a reading
 * call fills it, then the complaints are taken out and the log is emptied. Calls must therefore
 * not overlap.
 */
#include "tools/levelcheck/GameReading.h"

#include "engine/log/Log.h"

namespace levelcheck {

namespace {

/// The game's complaints about `file` logged since the last call, without the file's name.
std::vector<std::string> TakeComplaints(const std::string& file) {
  std::vector<std::string> complaints;
  // The prefix marks lines about this file: for a.json, "a.json: bad size" becomes "bad size".
  const std::string prefix = file + ": ";
  for (const engine::Log::Entry& line : engine::Log::Lines()) {
    if (line.level != engine::LogLevel::Warning) continue;
    if (line.text.rfind(prefix, 0) == 0) complaints.push_back(line.text.substr(prefix.size()));
  }
  // The whole log is emptied, including lines about other files, so the next call doesn't report
  // anything twice.
  engine::Log::Clear();
  return complaints;
}

}  // namespace

std::optional<GameReading> GameReading::Read(const std::filesystem::path& file, Report& report) {
  // The complaints reach the user through the report, so echoing them would print them a second
  // time. The setting is global and stays off.
  engine::Log::SetEchoToStderr(false);
  // Lines left from earlier work could name this same file and would be reported as new.
  engine::Log::Clear();
  std::optional<LevelFile> read = LevelFile::ReadPath(file);
  const std::vector<std::string> complaints = TakeComplaints(file.string());
  for (const std::string& complaint : complaints) report.Error(complaint);
  if (!read) {
    // A refusal without a logged reason must still leave an error, or the caller would get nothing
    // and no explanation.
    if (complaints.empty()) report.Error("the game does not read this file");
    return std::nullopt;
  }
  return GameReading(std::move(*read), report);
}

void GameReading::ReportComplaints(const std::string& where) {
  for (const std::string& complaint : TakeComplaints(file_.name())) {
    report_->Error(where.empty() ? complaint : where + ": " + complaint);
  }
}

engine::JsonNode GameReading::Object(size_t layer, size_t object) const {
  return file_.root()["layers"][layer]["objects"][object];
}

std::optional<std::vector<int>> GameReading::TileIds(size_t layer, int width, int height,
                                                     int sheetTiles, const std::string& name) {
  std::optional<std::vector<int>> ids = LevelFile::TileIds(
      file_.root()["layers"][layer]["data"], width, height, sheetTiles, file_.name(), name);
  // Complaints are collected right after the reading call; left in the log, they would be reported
  // under the next object's place.
  ReportComplaints("");
  return ids;
}

bool GameReading::Point(size_t layer, size_t object, const std::string& where) {
  const bool taken = LevelFile::Point(Object(layer, object), file_.name()).has_value();
  ReportComplaints(where);
  return taken;
}

bool GameReading::Size(size_t layer, size_t object, const std::string& where) {
  const bool taken = LevelFile::Size(Object(layer, object), file_.name()).has_value();
  ReportComplaints(where);
  return taken;
}

bool GameReading::Polygon(size_t layer, size_t object, const std::string& where) {
  // LevelFile takes the polygon's vertex list here, whereas Point and Size hand over the whole
  // object.
  const bool taken = LevelFile::Polygon(Object(layer, object)["polygon"], file_.name()).has_value();
  ReportComplaints(where);
  return taken;
}

std::optional<std::string> GameReading::Property(size_t layer, size_t object,
                                                 std::string_view name) const {
  return LevelFile::Property(Object(layer, object), name);
}

// An absent list is fine, as properties are optional; a string or number in its place is not.
bool GameReading::PropertiesReadable(size_t layer, size_t object) const {
  const engine::JsonNode properties = Object(layer, object)["properties"];
  return !properties.Exists() || properties.IsObject() || properties.IsArray();
}

}  // namespace levelcheck
