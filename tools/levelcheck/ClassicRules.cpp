// The classic dialect: layers by name, 80-tile sheets, ground polygons, pipes with targets.
#include <array>
#include <string_view>

#include "engine/files/TextFile.h"
#include "level/LevelCodes.h"
#include "level/LevelFile.h"
#include "tools/levelcheck/LevelChecker.h"
#include "tools/levelcheck/PipeValue.h"

namespace levelcheck {

namespace {

using engine::JsonNode;

using namespace LevelCodes;

constexpr std::array<std::string_view, 4> kTileLayers = {kBackgroundLayer, kMapLayer, kItemLayer,
                                                         kMonsterLayer};

// The match is exact, including case and blanks.
bool IsTileLayerName(const std::string& name) {
  for (std::string_view known : kTileLayers) {
    if (name == known) return true;
  }
  return false;
}

}  // namespace

// The layers may come in any order, because the start and end check needs totals from all of them:
// the item and monster ids and the pipe counts. It therefore has to run after the loop.
void LevelChecker::CheckClassic(const JsonNode& map) {
  const JsonNode layers = map["layers"];
  for (size_t index = 0; index < layers.Count(); ++index) {
    CheckClassicLayer(index, layers[index], StringField(layers[index], "name"));
  }
  CheckClassicStartAndEnd();
}

void LevelChecker::CheckClassicLayer(size_t index, const JsonNode& layer, const std::string& name) {
  const int sheetTiles = SheetTileCount(Dialect::kClassic);
  if (IsTileLayerName(name)) {
    // The ids are kept for the item and monster layers alone, and they accumulate if a name occurs
    // twice. CheckClassicStartAndEnd looks up the hero start, the finish and the boss in them.
    std::set<int> ids = CheckTileLayer(index, name, sheetTiles);
    if (name == kItemLayer) itemIds_.insert(ids.begin(), ids.end());
    if (name == kMonsterLayer) monsterIds_.insert(ids.begin(), ids.end());
  } else if (name == kColliderLayer) {
    CheckObjects(index, layer, name, Shape::kPolygon);
  } else if (name == kPipeLayer) {
    // Shapes are checked first, then CheckPipes goes over the same objects for their "Level"
    // values.
    CheckObjects(index, layer, name, Shape::kRectangle);
    CheckPipes(index, layer);
  } else if (name == kTutorialLayer) {
    CheckObjects(index, layer, name, Shape::kRectangle);
    CheckTutorials(index, layer);
  } else {
    // An unknown name is a warning, so a stray layer does not by itself fail the check.
    report_.Warning("layer \"" + name + "\" is not read by the game");
  }
}

// Sorts the pipes into ways in and ways out by their "Level" value and counts both for the start
// and end check. The index is the layer's position in the file, which game_ needs to find the same
// object.
void LevelChecker::CheckPipes(size_t index, const JsonNode& layer) {
  const JsonNode objects = layer["objects"];
  if (!objects.IsArray()) return;
  for (size_t i = 0; i < objects.Count(); ++i) {
    const std::string where = "layer \"Chui ong\": pipe " + std::to_string(i);
    const std::optional<std::string> level = game_.Property(index, i, "Level");
    if (!level) {
      report_.Error(where + " has no \"Level\" property");
      // A pipe without the property is counted as neither kind, so a room whose sole in-pipe lacks
      // it also gets the error for having none.
      continue;
    }
    const std::string& value = *level;
    const PipeValue pipe = PipeValue::Parse(value);
    switch (pipe.role) {
      case PipeValue::Role::kIn:
        // The count goes up before the target is checked, so a pipe with a bad target still counts
        // as an in-pipe.
        ++inPipes_;
        CheckPipeTarget(pipe.target, pipe.labelled, where);
        break;
      case PipeValue::Role::kOut:
        ++outPipes_;
        break;
      case PipeValue::Role::kNeither:
        report_.Warning(where + ": \"Level\" value \"" + value +
                        "\" is neither an in-pipe (\"toi\") nor an out-pipe (\"ra\")");
        break;
    }
  }
}

void LevelChecker::CheckPipeTarget(const std::string& target, bool labelled,
                                   const std::string& where) {
  // The target names a sibling file without its extension: "cave" in maps/a.json means
  // maps/cave.json.
  const std::filesystem::path targetFile = file_.parent_path() / (target + ".json");
  const engine::TextFile::Result read =
      target.empty() ? engine::TextFile::Result{} : engine::TextFile::Read(targetFile);
  if (!read.ok()) {
    report_.Error(where + " leads to \"" + target + "\" but there is no " + target +
                  ".json next to this file");
    return;
  }
  // For a labelled trip the check ends once the file could be read; the label is not looked up in
  // the target.
  if (labelled) return;
  // An unlabelled trip brings the hero out of the target's first out-pipe, so it needs one. The
  // target is read as the game reads it (its own faults are its own file's report).
  const std::optional<LevelFile> targetMap = LevelFile::ReadPath(targetFile);
  if (!targetMap) return;
  for (const engine::JsonNode layer : targetMap->root()["layers"]) {
    if (layer["name"].TextView() != kPipeLayer) continue;
    for (const engine::JsonNode object : layer["objects"]) {
      const std::string value = LevelFile::Property(object, "Level").value_or("");
      // One out-pipe in any pipe layer is enough, so the search ends without a finding.
      if (PipeValue::Parse(value).role == PipeValue::Role::kOut) return;
    }
  }
  report_.Error(where + " leads to \"" + target +
                "\", which has no out-pipe (\"ra\") for the hero to come out of");
}

void LevelChecker::CheckTutorials(size_t index, const JsonNode& layer) {
  const JsonNode objects = layer["objects"];
  if (!objects.IsArray()) return;
  for (size_t i = 0; i < objects.Count(); ++i) {
    // A missing property and an empty text are treated alike: both become "" and are reported.
    if (game_.Property(index, i, "Content").value_or("").empty()) {
      report_.Error("layer \"" + std::string(kTutorialLayer) + "\": box " + std::to_string(i) +
                    " has no \"Content\" text");
    }
  }
}

void LevelChecker::CheckClassicStartAndEnd() {
  // The name is tested without its extension, so "room.json" is tested as "room".
  const bool pipeRoom = IsPipeRoomName(file_.stem().string());
  if (pipeRoom) {
    // A bonus room is entered through its out-pipe and left through an in-pipe.
    if (outPipes_ == 0 && !itemIds_.contains(kHeroStart)) {
      report_.Error("pipe room has no out-pipe (\"ra\") to arrive at and no hero start (item 45)");
    }
    if (inPipes_ == 0) report_.Error("pipe room has no in-pipe (\"toi\") leading back out");
    // Returning here exempts pipe rooms from the finish, key and boss rule below.
    return;
  }
  if (!itemIds_.contains(kHeroStart)) report_.Error("no hero start (item 45)");
  // Any one of the three ends a level. The flag and the key are looked up among the item ids, the
  // boss among the monster ids, so the same number in the other layer does not count.
  if (!itemIds_.contains(kFinishFlag) && !itemIds_.contains(kGameKey) &&
      !monsterIds_.contains(kBoss)) {
    report_.Error("no finish flag (item 31), story key (item 62) or boss (monster 57)");
  }
}

}  // namespace levelcheck
