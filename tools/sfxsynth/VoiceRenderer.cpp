/*
 * Renders a note sample by sample: the oscillator's output passes through the optional filter,
 * then is scaled by envelope and gain. Oscillator and filter are created afresh for each note.
 */
#include "tools/sfxsynth/VoiceRenderer.h"

#include <cmath>

#include "tools/sfxsynth/AudioBuffer.h"
#include "tools/sfxsynth/Envelope.h"
#include "tools/sfxsynth/LowPass.h"
#include "tools/sfxsynth/Oscillator.h"

namespace sfxsynth {

std::size_t VoiceRenderer::FrameCount(const Patch& patch, double gate) {
  return static_cast<std::size_t>(std::llround((gate + patch.release) * kSampleRate));
}

std::vector<float> VoiceRenderer::Render(const Patch& patch, double frequency, double gate,
                                         std::uint32_t seed) {
  const Envelope envelope(patch.attack, patch.decay, patch.sustain, patch.release, gate);
  Oscillator oscillator(patch.wave, seed);
  LowPass filter;
  // A start of 0 means no filter, and skipping it also avoids the division by zero in Geometric.
  const bool filtered = patch.lowpass.start > 0.0;

  std::vector<float> samples(FrameCount(patch, gate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Derived from the index rather than summed up, so rounding errors do not build up over a long
    // note.
    const double t = static_cast<double>(i) / kSampleRate;
    double value = oscillator.Next(frequency * patch.PitchRatio(t), patch.duty.Linear(t));
    if (filtered) value = filter.Process(value, patch.lowpass.Geometric(t));
    samples[i] = static_cast<float>(value * envelope.Level(t) * patch.gain);
  }
  return samples;
}

}  // namespace sfxsynth
