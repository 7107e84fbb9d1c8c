#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace levelc {

/// Level sources carry this extension.
inline constexpr const char* kSourceExtension = ".lvl";

/// A compiled level: where it goes under the resource root, and its JSON text.
struct CompiledLevel {
  /// Relative path with extension, e.g. "Maps/level1_1.json".
  std::filesystem::path output;
  std::string text;
};

/// Reads a level source and writes its Tiled JSON map in memory. Throws SourceError.
CompiledLevel CompileLevel(const std::filesystem::path& source);

/// The level sources directly in `folder`, sorted by name.
std::vector<std::filesystem::path> FindLevelSources(const std::filesystem::path& folder);

}  // namespace levelc
