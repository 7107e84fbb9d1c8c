// The modern dialect: tile layers by position, object layers by name, a 48-tile sheet.
#include <algorithm>
#include <array>
#include <string_view>

#include "level/LevelCodes.h"
#include "tools/levelcheck/LevelChecker.h"

namespace levelcheck {

namespace {

using engine::JsonNode;

/// Only the first three layers can be drawn as tiles.
constexpr size_t kDrawnTileLayers = 3;

using LevelCodes::kBonusKinds;
using LevelCodes::kEnemyKinds;
using LevelCodes::kHiddenKinds;
// Bound by reference, so the length of each list stays part of its type and Contains can deduce
// it.
constexpr const auto& kRectangleLayers = LevelCodes::kModernRectangleLayers;
constexpr const auto& kPointLayers = LevelCodes::kModernPointLayers;

// Matches whole entries, upper and lower case kept apart; the length is a template parameter so
// that lists of any size can be passed.
template <size_t N>
bool Contains(const std::array<std::string_view, N>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

// A layer with a missing or different "type" is no tile layer, and CheckModern then judges it by
// its name as an object layer.
bool IsTileLayer(const JsonNode& layer) {
  return StringField(layer, "type") == "tilelayer";
}

// A layer without an "objects" array counts as 0, so it adds neither a start nor a finish.
size_t ObjectCount(const JsonNode& layer) {
  return layer["objects"].IsArray() ? layer["objects"].Count() : 0;
}

}  // namespace

// The layers may come in any order, so the loop only gathers counts and pipe types, and
// CheckModernStartAndEnd judges them after the last one.
void LevelChecker::CheckModern(const JsonNode& map) {
  CheckModernTileSet(map);
  const JsonNode layers = map["layers"];
  for (size_t position = 0; position < layers.Count(); ++position) {
    const JsonNode layer = layers[position];
    const std::string name = StringField(layer, "name");
    if (IsTileLayer(layer)) {
      // Object layers take up positions too: with one at position 1, a tile layer at position 3 is
      // not drawn even though it is only the third tile layer.
      if (position < kDrawnTileLayers) {
        CheckTileLayer(position, name, SheetTileCount(Dialect::kModern));
      } else {
        report_.Warning("tile layer \"" + name + "\" at position " + std::to_string(position) +
                        " is never drawn (only positions 0 to 2 are)");
      }
      continue;
    }
    CheckModernObjectLayer(position, layer, name);
  }
  CheckModernStartAndEnd();
}

void LevelChecker::CheckModernTileSet(const JsonNode& map) {
  const JsonNode tileSets = map["tilesets"];
  const bool hasTileSet = tileSets.IsArray() && tileSets[0].IsObject();
  const std::string image = hasTileSet ? StringField(tileSets[0], "image") : "";
  // Five characters demand a name before the ending: ".png" fails and "a.png" passes. The empty
  // text from a missing tile set fails here as well, as does "a.PNG".
  if (image.size() < 5 || !image.ends_with(".png")) {
    report_.Error("the first tile set names no \".png\" image (the game loads its sheet from it)");
  }
}

// The rectangle list is tried first, and only point layers have their kinds checked. A name in
// neither list returns early, so the start, finish and pipe counts below depend on their layers
// being listed.
void LevelChecker::CheckModernObjectLayer(size_t index, const JsonNode& layer,
                                          const std::string& name) {
  if (Contains(kRectangleLayers, name)) {
    CheckObjects(index, layer, name, Shape::kRectangle);
  } else if (Contains(kPointLayers, name)) {
    CheckObjects(index, layer, name, Shape::kPoint);
    CheckModernKinds(index, layer, name);
  } else {
    report_.Warning("layer \"" + name + "\" is not read by the game");
    return;
  }
  if (name == LevelCodes::kPlayerLayer) modernStarts_ += static_cast<int>(ObjectCount(layer));
  if (name == LevelCodes::kFinishLayer) modernFinishes_ += static_cast<int>(ObjectCount(layer));
  if (name == LevelCodes::kHiddenBonusLevelLayer) CheckModernPipes(index, layer);
}

void LevelChecker::CheckModernKinds(size_t index, const JsonNode& layer, const std::string& name) {
  const JsonNode objects = layer["objects"];
  // CheckObjects has already reported the missing array for this layer, so nothing is added here.
  if (!objects.IsArray()) return;
  for (size_t i = 0; i < objects.Count(); ++i) {
    // A missing property becomes an empty kind and is looked up like any other.
    const std::string kind = game_.Property(index, i, "1").value_or("");
    const std::string where = "layer \"" + name + "\": object " + std::to_string(i);
    if (name == LevelCodes::kEnemiesLayer) {
      if (!Contains(kEnemyKinds, kind)) {
        report_.Warning(where + ": enemy kind \"" + kind + "\" builds nothing");
      }
      // Counted because a boss can stand in for the finish in CheckModernStartAndEnd.
      if (kind == LevelCodes::kBossKind) ++modernBosses_;
    } else if (name == LevelCodes::kBonusBlocksLayer && !Contains(kBonusKinds, kind)) {
      report_.Warning(where + ": block kind \"" + kind + "\" builds nothing");
    } else if (name == LevelCodes::kHiddenBlocksLayer && !Contains(kHiddenKinds, kind)) {
      report_.Warning(where + ": hidden block kind \"" + kind + "\" builds nothing");
    }
  }
}

void LevelChecker::CheckModernPipes(size_t index, const JsonNode& layer) {
  const JsonNode objects = layer["objects"];
  if (!objects.IsArray()) return;
  for (size_t i = 0; i < objects.Count(); ++i) {
    const std::string type = game_.Property(index, i, "1").value_or("");
    const bool known = type == "exit" || type == "fall" || type == "spawn";
    // Any other value, a missing property included, is an "enter" pipe: "Exit" with a capital is
    // stored as "enter" and so calls for a "fall" pipe.
    modernPipeTypes_.insert(known ? type : "enter");
  }
}

// Pipes are matched by type over the whole level, not one to one, and in one direction: a "fall"
// without an "enter" passes.
void LevelChecker::CheckModernStartAndEnd() {
  if (modernStarts_ == 0) report_.Error("no hero start (\"player\" layer with an object)");
  if (modernFinishes_ == 0 && modernBosses_ == 0) {
    report_.Error("no finish (\"finish\" layer with an object) and no boss (\"skeleton\")");
  }
  if (modernPipeTypes_.contains("enter") && !modernPipeTypes_.contains("fall")) {
    report_.Error("an \"enter\" pipe but no \"fall\" pipe for the hero to come out of");
  }
  if (modernPipeTypes_.contains("exit") && !modernPipeTypes_.contains("spawn")) {
    report_.Error("an \"exit\" pipe but no \"spawn\" pipe for the hero to come out of");
  }
}

}  // namespace levelcheck
