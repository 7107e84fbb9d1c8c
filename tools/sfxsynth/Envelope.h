#pragma once

namespace sfxsynth {

/// Attack-decay-sustain-release level of a voice held for `gate` seconds. Straight segments:
/// predictable lengths, and short enough that the ear does not tell them from curves.
class Envelope {
 public:
  /// Times in seconds, `sustain` a level in [0, 1]. Letting go during attack or decay
  /// releases from the level reached, so a short note never jumps.
  Envelope(double attack, double decay, double sustain, double release, double gate);

  /// Level at `t` seconds from the start, in [0, 1]; 0 from Length() on.
  double Level(double t) const;
  /// Seconds until the release has faded out: gate + release.
  double Length() const { return gate_ + release_; }

 private:
  double HeldLevel(double t) const;

  double attack_;
  double decay_;
  double sustain_;
  double release_;
  double gate_;
};

}  // namespace sfxsynth
