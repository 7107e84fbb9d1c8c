/*
 * Chains parsing, map building and JSON writing into one in-memory result, and lists the sources a
 * folder holds.
 */
#include "tools/levelc/LevelCompiler.h"

#include <algorithm>

#include "tools/levelc/MapBuilder.h"
#include "tools/levelc/SourceParser.h"
#include "tools/levelc/TiledJsonWriter.h"

namespace levelc {

CompiledLevel CompileLevel(const std::filesystem::path& source) {
  const LevelSource parsed = SourceParser::ParseFile(source);
  // The path comes from the name given inside the source, not from the source's file name.
  return {std::filesystem::path(parsed.output + ".json"),
          WriteTiledJson(MapBuilder::Build(parsed))};
}

std::vector<std::filesystem::path> FindLevelSources(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == kSourceExtension) {
      sources.push_back(entry.path());
    }
  }
  // Directory iteration has no set order; sorting makes the list repeatable.
  std::sort(sources.begin(), sources.end());
  return sources;
}

}  // namespace levelc
