#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace levelc {

/// Writes a map the way Tiled lays its JSON out (one key per line, sorted, one-space indent),
/// but with each tile layer's "data" one map row per line and polygon vertices on one line,
/// so that a level's diff shows the rows that changed.
std::string WriteTiledJson(const nlohmann::json& map);

}  // namespace levelc
