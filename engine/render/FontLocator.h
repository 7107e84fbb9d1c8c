#pragma once

#include <string>

namespace engine {

/// Finds a font file that draws both Chinese and Latin text, at run time: first what fontconfig
/// matches for the known CJK families (or any font covering Chinese), then well-known install
/// paths, then the bundled fonts in `bundledFolder` (the resource root's "Fonts/").
class FontLocator {
 public:
  /// The font file, or "" when none was found (logged).
  static std::string FindCjkFont(const std::string& bundledFolder);

 private:
  static std::string FromFontconfig();
  static std::string FromKnownPaths();
  static std::string FromFolder(const std::string& folder);
};

}  // namespace engine
