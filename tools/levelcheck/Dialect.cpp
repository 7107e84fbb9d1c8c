/*
 * Converts a dialect's name to its enum value, guesses the dialect of a level file from its
 * location or first tile set, and gives the sheet size for each dialect.
 */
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

Dialect GuessDialect(const std::filesystem::path& file, const engine::JsonNode& map) {
  // The direct parent folder alone counts: OtherMaps/a.json matches, OtherMaps/sub/a.json does
  // not.
  if (file.parent_path().filename() == kModernFolder) return Dialect::kModern;
  const engine::JsonNode image = map["tilesets"][0]["image"];
  // The whole image text is compared, so "img/tiles_modern.png" does not count as modern.
  return image.IsString() && image.TextView() == kModernSheetImage ? Dialect::kModern
                                                                   : Dialect::kClassic;
}

int SheetTileCount(Dialect dialect) {
  return dialect == Dialect::kClassic ? kClassicSheetTiles : kModernSheetTiles;
}

}  // namespace levelcheck
