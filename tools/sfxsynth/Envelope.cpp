/*
 * Computes a note's level from the time since its start: attack, decay and sustain while held,
 * then a straight fade.
 */
#include "tools/sfxsynth/Envelope.h"

namespace sfxsynth {

Envelope::Envelope(double attack, double decay, double sustain, double release, double gate)
    : attack_(attack), decay_(decay), sustain_(sustain), release_(release), gate_(gate) {}

double Envelope::Level(double t) const {
  if (t < gate_) return HeldLevel(t);
  if (t >= Length()) return 0.0;
  return HeldLevel(gate_) * (1.0 - (t - gate_) / release_);
}

double Envelope::HeldLevel(double t) const {
  // For t from 0 up, a zero attack or decay fails its test, so neither division meets a zero
  // divisor.
  if (t < attack_) return t / attack_;
  const double sinceTop = t - attack_;
  if (sinceTop < decay_) return 1.0 - (1.0 - sustain_) * (sinceTop / decay_);
  return sustain_;
}

}  // namespace sfxsynth
