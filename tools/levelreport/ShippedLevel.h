#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game/GameMode.h"

namespace levelreport {

/// A level a player starts from a level list (not a room reached only through a pipe).
struct ShippedLevel {
  /// The level file in the resource root.
  std::filesystem::path file;
  /// What the program's --level takes: "classic:2-1", "troll:3", "modern:12".
  std::string spec;
  /// A name fit for a test case: "Classic2_1", "Troll3", "Modern12".
  std::string testName;
  GameMode mode = GameMode::Classic;
  /// Classic world (0 for the other modes) and level (Troll and Modern number).
  int world = 0;
  int level = 0;

  friend void PrintTo(const ShippedLevel& level, std::ostream* out) { *out << level.spec; }
};

/// The shipped levels under the resource root `assets`, in play order: Classic by world and
/// level ("Maps/level{w}_{l}"), then Troll ("Maps/level100_{n}"), then Modern
/// ("OtherMaps/level{n}"). Pipe rooms and files of other names are left out.
std::vector<ShippedLevel> FindShippedLevels(const std::filesystem::path& assets);

/// The shipped level a file name stands for (`level2_1`, `level100_3` in "Maps", `level12` in
/// "OtherMaps"), or false.
bool ParseShippedLevel(const std::filesystem::path& file, ShippedLevel& level);

}  // namespace levelreport
