/*
 * Turns the text source of a sprite sheet into a PNG and a JSON slice description. LoadSource
 * parses, MakeSheet renders in memory, and WriteSheet puts the result on disk. Whether `tiledPng`
 * is empty tells WriteSheet which file names MakeSheet assumed.
 */
#include "tools/artmaker/ArtMaker.h"

#include "tools/artmaker/PngCodec.h"
#include "tools/artmaker/SheetLayout.h"
#include "tools/artmaker/SheetRenderer.h"
#include "tools/artmaker/SliceJson.h"
#include "tools/artmaker/SourceParser.h"
#include "tools/artmaker/TextLines.h"

namespace artmaker {

SheetSource LoadSource(const std::string& path, const Palette& palette) {
  return SourceParser(palette, path).Parse(ReadTextFile(path));
}

namespace {
// Used both in the JSON and as the file name, which must agree.
constexpr const char* kGameImageOfTiledSheet = ".art.png";
}  // namespace

SheetOutput MakeSheet(const SheetSource& source, bool tiledCopy) {
  const SheetLayout layout = SheetLayout::Compute(source);
  SheetOutput output{source.sheet,
                     EncodePng(RenderSheet(source, layout, 1)),
                     SliceJson(source, layout, tiledCopy ? kGameImageOfTiledSheet : ".png"),
                     {}};
  // The same layout drawn at `scale` pixels per art pixel, so both images have matching cells.
  if (tiledCopy) output.tiledPng = EncodePng(RenderSheet(source, layout, source.scale));
  return output;
}

void WriteSheet(const SheetOutput& output, const std::string& assetRoot) {
  const std::string base = assetRoot + "/" + output.resource;
  if (output.tiledPng.empty()) {
    WriteBinaryFile(base + ".png", output.png);
  } else {
    WriteBinaryFile(base + kGameImageOfTiledSheet, output.png);
    WriteBinaryFile(base + ".png", output.tiledPng);
  }
  WriteBinaryFile(base + ".json",
                  std::vector<std::uint8_t>(output.json.begin(), output.json.end()));
}

}  // namespace artmaker
