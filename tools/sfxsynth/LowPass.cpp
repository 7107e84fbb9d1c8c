/*
 * Smooths a signal one sample at a time; both stages keep state between calls, so each stream
 * needs its own instance.
 */
#include "tools/sfxsynth/LowPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sfxsynth/AudioBuffer.h"

namespace sfxsynth {

double LowPass::Process(double input, double cutoff) {
  const double limited = std::min(cutoff, 0.45 * kSampleRate);
  // A cutoff of 0 gives coefficient 0, which freezes both stages.
  const double coefficient = 1.0 - std::exp(-2.0 * std::numbers::pi * limited / kSampleRate);
  first_ += coefficient * (input - first_);
  second_ += coefficient * (first_ - second_);
  return second_;
}

}  // namespace sfxsynth
