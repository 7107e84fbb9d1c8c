/*
 * Produces a waveform by reading its shape at a running phase, then advancing that phase by the
 * fraction of a period one sample covers. Only noise draws new random values as it runs.
 */
#include "tools/sfxsynth/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sfxsynth/AudioBuffer.h"

namespace sfxsynth {
namespace {

// Correction for a unit jump at phase 0 of a ramp advancing by `step` per sample.
double PolyBlep(double phase, double step) {
  // Non-zero only within one sample of the jump: with step 0.1, phase 0.05 gives -0.25 and phase
  // 0.95 gives 0.25.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

Oscillator::Oscillator(Waveform wave, std::uint32_t seed)
    : wave_(wave), random_(seed), heldNoise_(random_.NextSigned()) {}

double Oscillator::Next(double frequency, double duty) {
  // The cap limits the advance to one whole period per sample.
  const double step = std::min(frequency / kSampleRate, 1.0);
  double value = 0.0;
  switch (wave_) {
    case Waveform::kSquare:
      value = Square(step, duty);
      break;
    case Waveform::kSaw:
      value = Saw(step);
      break;
    case Waveform::kTriangle:
      value = Triangle();
      break;
    case Waveform::kSine:
      value = Sine();
      break;
    case Waveform::kNoise:
      value = Noise(step);
      break;
  }
  phase_ += step;
  phase_ -= std::floor(phase_);
  return value;
}

double Oscillator::Square(double step, double duty) const {
  double value = phase_ < duty ? 1.0 : -1.0;
  value += PolyBlep(phase_, step);
  // The shift moves the falling edge, at `duty`, to phase 0, where PolyBlep expects it.
  value -= PolyBlep(std::fmod(phase_ + 1.0 - duty, 1.0), step);
  // Removes the mean: at duty 0.25 the levels become 1.5 and -0.5.
  return value - (2.0 * duty - 1.0);
}

double Oscillator::Saw(double step) const {
  // The saw drops at the wrap, so the correction is subtracted.
  return 2.0 * phase_ - 1.0 - PolyBlep(phase_, step);
}

double Oscillator::Triangle() const {
  return 4.0 * std::abs(phase_ - 0.5) - 1.0;
}

double Oscillator::Sine() const {
  return std::sin(2.0 * std::numbers::pi * phase_);
}

double Oscillator::Noise(double step) {
  // A new level each time the phase wraps: the frequency is the rate of change.
  if (phase_ + step >= 1.0) heldNoise_ = random_.NextSigned();
  return heldNoise_;
}

}  // namespace sfxsynth
