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

SheetOutput MakeSheet(const SheetSource& source) {
  const SheetLayout layout = SheetLayout::Compute(source);
  return SheetOutput{source.sheet, EncodePng(RenderSheet(source, layout, source.scale)),
                     SliceJson(source, layout)};
}

void WriteSheet(const SheetOutput& output, const std::string& assetRoot) {
  const std::string base = assetRoot + "/" + output.resource;
  WriteBinaryFile(base + ".png", output.png);
  WriteBinaryFile(base + ".json",
                  std::vector<std::uint8_t>(output.json.begin(), output.json.end()));
}

}  // namespace artmaker
