#include "tools/levelcheck/Dialect.h"

namespace levelcheck {

namespace {
constexpr int kClassicSheetTiles = 80;
constexpr int kModernSheetTiles = 48;
constexpr std::string_view kModernFolder = "OtherMaps";
constexpr std::string_view kModernSheetImage = "tiles_modern.png";
}  // namespace

std::optional<Dialect> ParseDialect(std::string_view text) {
  if (text == "classic") return Dialect::kClassic;
  if (text == "modern") return Dialect::kModern;
  return std::nullopt;
}

Dialect GuessDialect(const std::filesystem::path& file, const nlohmann::json& map) {
  if (file.parent_path().filename() == kModernFolder) return Dialect::kModern;
  if (map.is_object() && map.contains("tilesets") && map["tilesets"].is_array() &&
      !map["tilesets"].empty()) {
    const nlohmann::json& first = map["tilesets"][0];
    if (first.is_object() && first.contains("image") && first["image"].is_string() &&
        first["image"].get<std::string>() == kModernSheetImage) {
      return Dialect::kModern;
    }
  }
  return Dialect::kClassic;
}

int SheetTileCount(Dialect dialect) {
  return dialect == Dialect::kClassic ? kClassicSheetTiles : kModernSheetTiles;
}

}  // namespace levelcheck
