#pragma once

#include <cstdint>
#include <vector>

#include "tools/sfxsynth/Patch.h"

namespace sfxsynth {

/// One layer of a sound effect: a patch played at one frequency for a fixed time.
struct SfxVoice {
  Patch patch;
  double frequency = 440.0;  ///< Hz before any slide or arpeggio; noise: how often it changes
  double hold = 0.1;         ///< seconds at the sustain level after attack and decay
  double delay = 0.0;        ///< seconds of silence before this voice starts
};

/// A whole sound effect: its voices, mixed, times a master volume.
struct SfxRecipe {
  double volume = 0.5;     ///< master level, 0..1
  std::uint32_t seed = 1;  ///< seeds every noise voice, so a recipe always gives the same bytes
  std::vector<SfxVoice> voices;
};

}  // namespace sfxsynth
