/*
 * Writes a sheet's slice description as JSON, laid out by hand to keep its line and key order.
 * SliceJson writes the image name and resolution, then calls WriteSprites and, if there are clips,
 * WriteClips on the same stream. Only strings and fractional numbers go through the JSON library.
 */
#include "tools/artmaker/SliceJson.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace artmaker {
namespace {

// Dumping through the library adds the quotes and escapes; it throws if the text is not valid
// UTF-8.
std::string Text(const std::string& value) {
  return nlohmann::json(value).dump();
}

// Whole numbers print without a fraction ("12", not "12.0"); others in shortest form.
std::string Number(double value) {
  // The size limit keeps the cast to long long in range; larger whole values take the library
  // path.
  if (value == std::floor(value) && std::fabs(value) < 1e9) {
    return std::to_string(static_cast<long long>(value));
  }
  return nlohmann::json(value).dump();
}

// Keeps only the last path part: "Maps/map1" with ".png" gives "map1.png".
std::string ImageFileName(const std::string& sheet, const std::string& suffix) {
  const std::size_t slash = sheet.find_last_of('/');
  return (slash == std::string::npos ? sheet : sheet.substr(slash + 1)) + suffix;
}

// Ends without a comma or newline, because the caller decides whether clips follow.
void WriteSprites(std::ostringstream& out, const SheetSource& source, const SheetLayout& layout) {
  out << "  \"sprites\": [\n";
  for (std::size_t i = 0; i < source.sprites.size(); ++i) {
    const SpriteArt& sprite = source.sprites[i];
    const CellRect& cell = layout.cells[i];
    out << "    { \"name\": " << Text(sprite.name) << ", \"x\": " << cell.x << ", \"y\": " << cell.y
        << ", \"w\": " << cell.width << ", \"h\": " << cell.height
        << ", \"pivotX\": " << Number(sprite.pivotX) << ", \"pivotY\": " << Number(sprite.pivotY)
        << " }" << (i + 1 < source.sprites.size() ? ",\n" : "\n");
  }
  out << "  ]";
}

// Opens with the comma that separates it from the sprites array, so it must come straight after
// WriteSprites.
void WriteClips(std::ostringstream& out, const SheetSource& source) {
  out << ",\n  \"clips\": [\n";
  for (std::size_t i = 0; i < source.clips.size(); ++i) {
    const ClipDef& clip = source.clips[i];
    out << "    { \"name\": " << Text(clip.name) << ", \"fps\": " << Number(clip.fps)
        << ", \"loop\": " << (clip.loop ? "true" : "false") << ", \"frames\": [";
    for (std::size_t f = 0; f < clip.frames.size(); ++f) {
      out << (f > 0 ? ", " : "") << clip.frames[f];
    }
    out << "] }" << (i + 1 < source.clips.size() ? ",\n" : "\n");
  }
  out << "  ]";
}

}  // namespace

std::string SliceJson(const SheetSource& source, const SheetLayout& layout,
                      const std::string& imageSuffix) {
  std::ostringstream out;
  // The cast keeps the fraction: a scale of 8 gives 12.5, where integer division would give 12.
  // The scale must not be 0.
  out << "{\n  \"image\": " << Text(ImageFileName(source.sheet, imageSuffix)) << ",\n"
      << "  \"pixelsPerUnit\": " << Number(static_cast<double>(kPixelsPerUnit) / source.scale)
      << ",\n";
  WriteSprites(out, source, layout);
  if (!source.clips.empty()) WriteClips(out, source);
  out << "\n}\n";
  return out.str();
}

}  // namespace artmaker
