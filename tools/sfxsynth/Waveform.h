#pragma once

namespace sfxsynth {

/// The oscillator shapes of the synth.
enum class Waveform {
  kSquare,    ///< pulse wave; its duty is the fraction of each period spent high
  kTriangle,  ///< soft, flute-like; the usual bass of small sound chips
  kSaw,       ///< bright and buzzy
  kSine,      ///< pure tone; drum thumps
  kNoise,     ///< random level held for one period: the frequency sets how hissy it is
};

}  // namespace sfxsynth
