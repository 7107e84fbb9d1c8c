#pragma once

namespace sfxsynth {

/// Two one-pole low-pass stages in a row (12 dB per octave): enough to dull a noise burst
/// or soften a saw, with a cutoff that may move every sample.
class LowPass {
 public:
  /// Filters one sample; `cutoff` in Hz.
  double Process(double input, double cutoff);

 private:
  double first_ = 0.0;
  double second_ = 0.0;
};

}  // namespace sfxsynth
