#pragma once

#include <vector>

#include "tools/sfxsynth/Ramp.h"
#include "tools/sfxsynth/Waveform.h"

namespace sfxsynth {

/// How one voice sounds, whatever note it plays: the oscillator, its envelope, and the
/// movements of pitch, duty and filter over the voice's life. Times are seconds from the
/// start of the voice; pitch offsets are in semitones.
struct Patch {
  Waveform wave = Waveform::kSquare;
  /// Fraction of each period spent high, square only (0.5 = even square).
  Ramp duty = Ramp::Constant(0.5);

  double attack = 0.005;  ///< seconds from silence to full level
  double decay = 0.05;    ///< seconds from full level down to the sustain level
  double sustain = 0.7;   ///< level held until the note is let go, 0..1
  double release = 0.05;  ///< seconds from the level at let-go to silence

  /// Pitch bend in semitones: 0 at the start, `end` after `seconds`.
  Ramp slide = Ramp::Constant(0.0);

  /// Semitone offsets stepped through, one every `arpeggioStep` seconds; the last one holds
  /// unless `arpeggioLoop`, which cycles. Empty = no arpeggio.
  std::vector<double> arpeggio;
  double arpeggioStep = 0.0;
  bool arpeggioLoop = false;

  double vibratoDepth = 0.0;  ///< semitones either side
  double vibratoRate = 0.0;   ///< wobbles per second

  /// Low-pass cutoff in Hz; 0 in `start` = no filter.
  Ramp lowpass = Ramp::Constant(0.0);

  double gain = 1.0;  ///< level of this voice in the mix

  /// Total pitch offset at time `t`, in semitones: slide + arpeggio + vibrato.
  double PitchOffset(double t) const;
  /// Frequency ratio that PitchOffset(t) stands for.
  double PitchRatio(double t) const;
};

}  // namespace sfxsynth
