#pragma once

#include <string>
#include <string_view>

#include "tools/sfxsynth/SfxRecipe.h"

namespace sfxsynth {

/// Reads effect recipes (`.sfx`). The top of the file may set `volume <0..1>` and
/// `seed <n>`; each `voice` line starts a layer, and the lines after it shape that layer:
/// `freq <Hz>`, `hold <s>`, `delay <s>` and every key of PatchReader.
/// A fault throws RecipeError with "file:line: message".
class SfxRecipeParser {
 public:
  /// Parses recipe text; `source` names it in error messages.
  static SfxRecipe Parse(std::string_view text, const std::string& source);
  /// Reads and parses the recipe file at `path`.
  static SfxRecipe ParseFile(const std::string& path);
};

}  // namespace sfxsynth
