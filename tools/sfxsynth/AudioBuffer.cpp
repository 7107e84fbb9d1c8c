/*
 * Measures a buffer's loudness, by its largest sample and by its root mean square; both are 0
 * without samples.
 */
#include "tools/sfxsynth/AudioBuffer.h"

#include <cmath>

namespace sfxsynth {

double AudioBuffer::Peak() const {
  double peak = 0.0;
  for (const float sample : samples) peak = std::max(peak, static_cast<double>(std::abs(sample)));
  return peak;
}

double AudioBuffer::Rms() const {
  // Avoids dividing by zero.
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (const float sample : samples) sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

}  // namespace sfxsynth
