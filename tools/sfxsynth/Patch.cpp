/*
 * Sums the pitch movements of a voice in semitones and turns them into a frequency ratio.
 */
#include "tools/sfxsynth/Patch.h"

#include <cmath>
#include <numbers>

namespace sfxsynth {
namespace {

double ArpeggioOffset(const Patch& patch, double t) {
  if (patch.arpeggio.empty()) return 0.0;
  const auto count = patch.arpeggio.size();
  auto step = static_cast<std::size_t>(t / patch.arpeggioStep);
  // With offsets 0, 4, 7 and step 4, looping picks index 1 and holding stays on index 2.
  step = patch.arpeggioLoop ? step % count : std::min(step, count - 1);
  return patch.arpeggio[step];
}

}  // namespace

double Patch::PitchOffset(double t) const {
  const double vibrato = vibratoDepth * std::sin(2.0 * std::numbers::pi * vibratoRate * t);
  return slide.Linear(t) + ArpeggioOffset(*this, t) + vibrato;
}

double Patch::PitchRatio(double t) const {
  // 12 semitones double the frequency; -12 halve it.
  return std::exp2(PitchOffset(t) / 12.0);
}

}  // namespace sfxsynth
