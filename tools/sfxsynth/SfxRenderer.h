#pragma once

#include "tools/sfxsynth/AudioBuffer.h"
#include "tools/sfxsynth/SfxRecipe.h"

namespace sfxsynth {

/// Turns an effect recipe into mono sound: every voice rendered at its delay, summed, times
/// the master volume. The sound ends when the last voice has faded.
class SfxRenderer {
 public:
  static AudioBuffer Render(const SfxRecipe& recipe);

  /// Seconds a voice sounds from its start: attack + decay + hold + release.
  static double VoiceSeconds(const SfxVoice& voice);
};

}  // namespace sfxsynth
