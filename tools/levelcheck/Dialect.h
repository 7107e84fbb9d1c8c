#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/json/JsonNode.h"

namespace levelcheck {

/// The two flavours of level file: classic (56 px tiles, layers by name, 80-tile sheets) and
/// modern (32 px tiles, tile layers by position, 48-tile sheet).
enum class Dialect { kClassic, kModern };

/// "classic" or "modern"; nothing for any other text.
std::optional<Dialect> ParseDialect(std::string_view text);

/// Modern when the file lives in an "OtherMaps" folder or names the modern sheet as its first
/// tile set; classic otherwise.
Dialect GuessDialect(const std::filesystem::path& file, const engine::JsonNode& map);

/// Number of tiles in the sheet a dialect draws with (the highest valid tile id).
int SheetTileCount(Dialect dialect);

}  // namespace levelcheck
