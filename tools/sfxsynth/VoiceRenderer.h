#pragma once

#include <cstdint>
#include <vector>

#include "tools/sfxsynth/Patch.h"

namespace sfxsynth {

/// Renders single notes: oscillator times envelope, through the patch's filter.
class VoiceRenderer {
 public:
  /// One note of `patch` at `frequency` Hz, held for `gate` seconds, with its release tail:
  /// round((gate + release) x sample rate) mono samples. `seed` feeds the noise.
  static std::vector<float> Render(const Patch& patch, double frequency, double gate,
                                   std::uint32_t seed);

  /// Samples that Render returns for this patch and gate.
  static std::size_t FrameCount(const Patch& patch, double gate);
};

}  // namespace sfxsynth
