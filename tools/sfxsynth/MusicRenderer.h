#pragma once

#include "tools/sfxsynth/AudioBuffer.h"
#include "tools/sfxsynth/MusicScore.h"

namespace sfxsynth {

/// Turns a score into one pass of its loop, in stereo.
class MusicRenderer {
 public:
  /// Exactly score.LoopFrames() frames. Sound that rings past the end of the loop (release
  /// tails, echoes) is folded back onto its start, so a player repeating the file hears the
  /// music go on with no seam.
  static AudioBuffer Render(const MusicScore& score);
};

}  // namespace sfxsynth
