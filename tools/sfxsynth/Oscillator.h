#pragma once

#include <cstdint>

#include "tools/sfxsynth/NoiseRandom.h"
#include "tools/sfxsynth/Waveform.h"

namespace sfxsynth {

/// Makes one waveform sample by sample at a frequency that may change every sample.
/// Square and saw edges are smoothed (polyBLEP) so that high notes do not alias into hiss;
/// the square is shifted to zero mean so that a narrow duty adds no DC offset.
class Oscillator {
 public:
  /// `seed` only matters for noise.
  Oscillator(Waveform wave, std::uint32_t seed);

  /// The next sample, about -1..1 (a narrow pulse reaches further on its short side).
  /// `frequency` in Hz; `duty` in (0, 1), used by the square only.
  double Next(double frequency, double duty);

 private:
  double Square(double step, double duty) const;
  double Saw(double step) const;
  double Triangle() const;
  double Sine() const;
  double Noise(double step);

  Waveform wave_;
  double phase_ = 0.0;  ///< position in the current period, [0, 1)
  NoiseRandom random_;
  double heldNoise_;
};

}  // namespace sfxsynth
