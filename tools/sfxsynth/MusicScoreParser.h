#pragma once

#include <string>
#include <string_view>

#include "tools/sfxsynth/MusicScore.h"

namespace sfxsynth {

/// Reads music scores (`.music`), a small tracker-like text format:
///
///   tempo <beats per minute>            # one beat must be a whole number of samples
///   meter <beats per bar> <steps per beat>
///   volume <0..1>   seed <n>            # these four before any block
///   instrument <name>                   # then patch keys (see PatchReader) and gate <0..1>
///   pattern <name>                      # then bar lines, for reuse
///   channel <instrument name>           # then pan, gain, echo <s> <feedback>, bar, play
///     bar C5:4 r:2 E5:2 G5:8            # note (or r = rest) : length in steps; fills a bar
///     play <pattern> [x<times>] [+/-<semitones>]
///
/// A fault throws RecipeError with "file:line: message".
class MusicScoreParser {
 public:
  /// Parses score text; `source` names it in error messages.
  static MusicScore Parse(std::string_view text, const std::string& source);
  /// Reads and parses the score file at `path`.
  static MusicScore ParseFile(const std::string& path);
};

}  // namespace sfxsynth
