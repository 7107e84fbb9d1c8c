#pragma once

#include <string>

#include "tools/sfxsynth/Patch.h"
#include "tools/sfxsynth/RecipeLine.h"

namespace sfxsynth {

/// Reads the keys that shape a voice, shared by effect voices and music instruments:
///
///   wave square|triangle|saw|sine|noise
///   duty <fraction> [<end fraction> <seconds>]
///   attack <s>   decay <s>   sustain <level 0..1>   release <s>
///   slide <semitones> <seconds>
///   arpeggio <step s> <semitones>... [loop]
///   vibrato <depth semitones> <rate Hz>
///   lowpass <cutoff Hz> [<end cutoff Hz> <seconds>]
///   gain <level>
class PatchReader {
 public:
  /// Applies `line` to `patch` when its key is a patch key; returns false for any other key.
  /// Throws RecipeError for a patch key with bad values.
  static bool Apply(const RecipeLine& line, Patch& patch);
  /// Whether `key` is one of the patch keys above.
  static bool Knows(const std::string& key);
};

}  // namespace sfxsynth
