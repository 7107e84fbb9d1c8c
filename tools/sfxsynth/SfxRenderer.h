#pragma once

#include "tools/sfxsynth/AudioBuffer.h"
#include "tools/sfxsynth/SfxRecipe.h"

namespace sfxsynth {

/// Turns an effect recipe into mono sound: every voice rendered at its delay, summed, times
/// the master volume. The sound ends when the last voice has faded.
class SfxRenderer {
 public:
  /// A voice lasts attack + decay + hold + release seconds from its delay; the buffer ends
  /// when the last one does.
  static AudioBuffer Render(const SfxRecipe& recipe);
};

}  // namespace sfxsynth
